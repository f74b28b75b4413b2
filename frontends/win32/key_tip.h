#pragma once
// Key tips: once the pointer rests on a key, a small popup beside it names the key's PC keys.
// A tip waits for the pointer to have moved since the window appeared and since the last
// press or typed key, so it never comes up over a window that is only clicked or typed into;
// it takes no click (the face under it gets them) and never the focus.
#include <windows.h>

#include "engine/key_table.h"

namespace zantor {

class KeyTip {
  public:
    void mouseMoved(HWND window, const KeyTable& keys, int x, int y);  // WM_MOUSEMOVE
    void hovered(HWND window, const KeyTable& keys, int x, int y);     // WM_MOUSEHOVER
    // A press, a typed key, the pointer leaving: the tip goes until the pointer moves on.
    void pause();
    void destroy();

  private:
    void show(HWND window, KeyCode code);

    HWND tip_ = nullptr;
    KeyCode shown_ = -1;
    bool placed_ = false;
    bool moved_ = false;
    int x_ = 0;
    int y_ = 0;
};

}  // namespace zantor
