#pragma once
// Key tips: once the pointer rests on a key, a small popup beside it names the key's PC keys,
// when the program core says a tip is due there (the pointer has moved since the window
// appeared and since the last press or typed key). It takes no click (the face under it gets
// them) and never the focus.
#include <windows.h>

#include "frontends/common/program_core.h"

namespace zantor {

class KeyTip {
  public:
    // At face coordinates; the core hears of the move first.
    void mouseMoved(HWND window, ProgramCore& core, int x, int y);     // WM_MOUSEMOVE
    void hovered(HWND window, const ProgramCore& core, int x, int y);  // WM_MOUSEHOVER
    // A press, a typed key, the pointer leaving: the tip goes.
    void pause();
    void destroy();

  private:
    void show(HWND window, const KeyTipText& tip);

    HWND tip_ = nullptr;
    KeyCode shown_ = -1;
};

}  // namespace zantor
