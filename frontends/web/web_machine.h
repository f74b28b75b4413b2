#pragma once
// The calculator behind the page: the program core's host in a browser. The platform's
// services are calls the page's script serves (app.js's host; page_contract.inc names them);
// the face is kept as the RGBA the canvas takes, and only what changed is painted. OFF in a
// page leaves the face, dark, and ON then starts a fresh machine.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "display/clock.h"
#include "frontends/common/drawn_bounds.h"
#include "frontends/common/pc_key_event.h"
#include "frontends/common/program_core.h"
#include "frontends/common/program_host.h"
#include "frontends/common/software_canvas.h"
#include "pictures/resources.h"

namespace zantor::web {

// The browser's monotonic clock (performance.now).
class BrowserClock : public Clock {
  public:
    uint32_t nowMs() const override;
};

class WebMachine : private ProgramHost {
  public:
    explicit WebMachine(const ResourceSource& resources);
    ~WebMachine() override;
    WebMachine(const WebMachine&) = delete;
    WebMachine& operator=(const WebMachine&) = delete;

    // False when the pictures are missing: the page then has nothing to show.
    bool start();

    // The page's events, each handed to the core; what the core asks comes back through the
    // page's host calls before these return. Off, only ON does anything (a new start), and
    // About and the licence still open.
    // True when the press took a key or the close mark, false on the body.
    bool pressAt(int32_t x, int32_t y);
    void release();
    // The mouse at (x, y) in the page's own frame.
    void pointerMoved(double x, double y);
    // True when the PC key means something here: the page keeps it from the browser.
    bool runPcKey(const PcKeyEvent& event);
    void runCommand(int command);
    void timerFired(ProgramTimer timer);
    void pasteArrived(std::string_view text);
    void pasteFailed();

    // The tip for the key at face point (x, y): its PC keys, a line a label; empty where
    // there is no key or the pointer has not moved since the last press.
    std::string keyTip(int32_t x, int32_t y) const;
    // The context menu as it stands, without the items of a machine kept on disk (the page
    // keeps its own).
    std::vector<ProgramMenuItem> menuItems() const;
    // The display in words as the page last heard it; empty before start.
    const std::string& spokenDisplay() const { return said_; }

    // The machine as text, for the page to keep; empty while off or before start.
    std::string saveState() const;
    // The machine from a kept text; a text that is refused leaves a fresh machine and false,
    // with the reason. Either way the whole face is painted.
    bool loadState(std::string_view text, std::string& reason);

    // The tape's view: Copy tape puts its lines on the clipboard (keys, a tab, the result);
    // the registers as of the last refreshTape (none before start).
    void copyTape();
    void clearTape();
    // Shows or hides the tape as Show the tape does (nothing while off).
    void showTapeView(bool shown);
    const RegistersView* registers() const;
    // Whether the page shows the tape (the core's Show the tape).
    bool tapeShown() const { return tapeShown_; }

    bool isOff() const { return off_; }
    // None before start.
    const Calculator* calculator() const { return core_ ? core_->calculator() : nullptr; }

    const uint8_t* rgba() const { return reinterpret_cast<const uint8_t*>(rgba_.data()); }

  private:
    // ProgramHost: what the core asks of the page.
    void repaint(std::span<const Rect> rects) override;
    void showAbout() override;
    void showLicence() override;
    void showMessage(std::string_view title, std::string_view text) override;
    void reportProblem(std::string_view line) override;
    void putOnClipboard(std::string_view text) override;
    void requestClipboardText() override;
    void closeProgram() override;
    void beginWindowDrag() override;
    void beep() override;
    void announce(std::string_view spoken) override;
    void showFocus(KeyCode code) override;
    void startTimer(ProgramTimer timer, uint32_t periodMs) override;
    void stopTimer(ProgramTimer timer) override;
    void menuChanged() override;
    void showTape(bool shown) override;
    void refreshTape() override;

    // The pointer is not seen yet: wherever it is seen next, it has moved.
    void pointerGone();
    // After each event: a close the core asked for switches the machine off, and what
    // changed goes to the canvas.
    void settle();
    // Off: a key runs on the dark machine only to see whether it was ON (then a new start)
    // or opens a box.
    bool runWhileOff(Outcome outcome);
    // The whole face is painted next: after a start, a load, and while the machine is off
    // (where the core draws nothing).
    void paintWhole();
    // Paints the boxes the core asked for (or the whole face) into the RGBA buffer; the page
    // is told which.
    void paint();
    // The box of the framebuffer to the RGBA buffer, opaque inside the window's outline,
    // transparent (0, 0, 0, 0) outside it.
    void convert(const Rect& box);

    const ResourceSource& resources_;
    BrowserClock clock_;
    std::unique_ptr<ProgramCore> core_;
    SoftwareCanvas canvas_;
    std::vector<Rect> runs_;  // the outline: one-pixel-high runs, row by row
    std::array<size_t, kWindowHeight + 1> rowRuns_{};  // row y's runs start at rowRuns_[y]
    std::vector<uint32_t> rgba_;                       // R, G, B, A bytes a pixel
    bool off_ = false;
    bool closeAsked_ = false;
    bool dragAsked_ = false;
    bool tapeShown_ = false;
    std::string said_;       // what the page was last told the display says
    Boxes toPaint_;          // what the core asked to repaint since the last paint
    bool wholeFace_ = true;  // the next paint paints everything
    // What a load drew over the face, for the core's next repaint (it knows only the face it
    // started with).
    Boxes sinceLoad_;
    // The boxes of the last paint: their count, then left, top, width and height of each.
    std::array<int32_t, 1 + 4 * Boxes::kMax> painted_{};
};

// The page's one machine, shared by every file of exports.
WebMachine& pageMachine();

}  // namespace zantor::web
