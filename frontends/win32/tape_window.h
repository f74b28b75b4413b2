#pragma once
// The window "PC Zantor tape": the tape's lines (a list scrolled to the newest) and the
// registers (a list of name and value) beside the face, with Copy tape, Save tape... and
// Clear tape. Standard controls, so a screen reader reads every line; Tab moves between them,
// Escape and the close box close the window. It sits to the right of the face (to the left
// where the screen has no room), as tall as the face, and follows it.
#include <windows.h>

#include "frontends/common/program_core.h"

namespace zantor {

class TapeWindow {
  public:
    // The core whose tape and registers it shows, and the face it stands beside.
    void attach(ProgramCore& core, HWND face);
    void show(bool shown);
    // After a key: the lists again, when the tape or the machine changed.
    void refresh();
    // The face moved or changed size: the window goes along.
    void follow();
    // For the message loop: Tab, Shift+Tab and Escape within the window.
    bool takesDialogMessage(MSG& message);
    void destroy();

  private:
    static LRESULT CALLBACK proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool create();
    void layOut();
    void fill();
    void onCommand(int id);

    ProgramCore* core_ = nullptr;
    HWND face_ = nullptr;
    HWND window_ = nullptr;
    HWND lines_ = nullptr;
    HWND registers_ = nullptr;
    HWND buttons_[3] = {};
    uint64_t shownChanges_ = ~uint64_t{0};
    bool showWhenAttached_ = false;  // asked for at the start, before the face existed
};

}  // namespace zantor
