#pragma once
// The calculator behind the page: one machine, its framebuffer as the RGBA the canvas takes,
// and what OFF means in a page (the face stays, dark; ON starts a fresh machine).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "display/clock.h"
#include "engine/calculator.h"
#include "engine/window_host.h"
#include "frontends/common/clipboard_text.h"
#include "frontends/common/outcome.h"
#include "frontends/common/pc_key_event.h"
#include "frontends/common/software_canvas.h"
#include "frontends/web/drawn_bounds.h"
#include "pictures/resources.h"

namespace zantor::web {

// The browser's monotonic clock (performance.now).
class BrowserClock : public Clock {
  public:
    uint32_t nowMs() const override;
};

class WebMachine : public WindowHost {
  public:
    explicit WebMachine(const ResourceSource& resources);
    WebMachine(const WebMachine&) = delete;
    WebMachine& operator=(const WebMachine&) = delete;

    // False when the pictures are missing: the page then has nothing to show.
    bool start();

    // Each returns true when the face changed and wants repainting.
    bool pressAt(int32_t x, int32_t y);
    bool release();
    bool tick();
    // A command or a PC key, as the core runs it. Off, only About and the licence still
    // open and only ON does anything, as a new start; Exit switches the machine off.
    Outcome runCommand(int command);
    Outcome runPcKey(const PcKeyEvent& event);
    // A clipboard text keyed in as a number; false, with nothing changed, when it is none.
    bool paste(std::string_view text);
    // The displayed number as the clipboard takes it; empty while off.
    NumberText copyText() const;
    // The same as the OFF key: the display goes dark and the machine waits for ON.
    bool switchOff();

    // The machine as text, for the page to keep; empty while off or before start.
    std::string saveState() const;
    // The machine from a kept text; a text that is refused leaves a fresh machine and false.
    // Either way the whole face is painted next.
    bool loadState(std::string_view text);

    bool isOff() const { return off_; }
    // None before start.
    const Calculator* calculator() const { return calculator_.get(); }

    // Paints the face into the RGBA buffer: opaque inside the window's outline, transparent
    // (0, 0, 0, 0) outside it. Only what can have changed since the last paint is painted:
    // what was drawn over the face then and what is drawn over it now (the whole face after
    // a start). Returns those boxes.
    const Boxes& paint();
    const uint8_t* rgba() const { return reinterpret_cast<const uint8_t*>(rgba_.data()); }

    void deactivate() override {}
    void requestClose() override { off_ = true; }

  private:
    // What the core's outcome leaves to the machine: Exit is switching off.
    Outcome settle(Outcome outcome);
    // The box of the framebuffer to the RGBA buffer.
    void convert(const Rect& box);

    const ResourceSource& resources_;
    BrowserClock clock_;
    std::unique_ptr<Calculator> calculator_;
    SoftwareCanvas canvas_;
    std::vector<Rect> runs_;  // the outline: one-pixel-high runs, row by row
    std::array<size_t, kWindowHeight + 1> rowRuns_{};  // row y's runs start at rowRuns_[y]
    std::vector<uint32_t> rgba_;                       // R, G, B, A bytes a pixel
    bool off_ = false;
    Boxes overFace_;         // what the last paint drew over the face
    Boxes painted_;          // what the last paint painted
    bool wholeFace_ = true;  // the next paint paints everything
};

// The page's one machine, shared by every file of exports.
WebMachine& pageMachine();

}  // namespace zantor::web
