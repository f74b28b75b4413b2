#pragma once
// The platform services the program core asks of the Win32 window: invalidating, the boxes,
// the clipboard, the timers, closing, the drag and what a screen reader is told. What the
// program decides is the core's; this only does it with the window's means.
#include <windows.h>

#include <string>

#include "frontends/common/program_host.h"

namespace zantor {

// Messages the window posts to itself, to do after the message being handled.
constexpr UINT kPasteMessage = WM_APP + 1;  // read the clipboard for the waiting paste
constexpr UINT kBoxMessage = WM_APP + 2;    // show the boxes the core asked for

class Win32Host final : public ProgramHost {
  public:
    // The window has been created: the timers and the boxes asked for before it existed
    // start now.
    void attach(HWND window);
    HWND window() const { return window_; }
    // Shows the boxes that wait, over the window (kBoxMessage), or with none when the program
    // ends before it has one.
    void showWaitingBoxes();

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

  private:
    static constexpr int kTimers = 2;
    // A box waits for the message loop, so that none opens inside a key or a timer; a few at
    // most (the core tells each cause once), more are dropped.
    struct Box {
        std::string title;
        std::string text;
    };
    static constexpr size_t kMaxBoxes = 8;
    Box boxes_[kMaxBoxes];
    size_t boxCount_ = 0;
    HWND window_ = nullptr;
    uint32_t pendingPeriod_[kTimers] = {};  // asked for before the window existed; 0 for none
};

// The timer id of each of the core's timers, and back (-1 for none of them).
constexpr UINT_PTR timerId(ProgramTimer timer) {
    return static_cast<UINT_PTR>(timer) + 1;
}
constexpr int timerOfId(WPARAM id) {
    return id >= 1 && id <= 2 ? static_cast<int>(id - 1) : -1;
}

}  // namespace zantor
