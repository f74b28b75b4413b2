#pragma once
// The window's keys once the accelerator table has had its turn (TranslateAccelerator), as the
// core's PC-key event: the named keys and Ctrl with a letter arrive as WM_KEYDOWN, every typed
// character as WM_CHAR, in UTF-16 (the window is a Unicode one, whatever the code page).
#include <windows.h>

#include <optional>

#include "frontends/common/pc_key_event.h"
#include "frontends/common/utf16.h"

namespace zantor {

class KeyboardInput {
  public:
    std::optional<PcKeyEvent> keyDown(WPARAM virtualKey, LPARAM flags);
    // One UTF-16 unit of WM_CHAR; a character past the first plane comes as two.
    std::optional<PcKeyEvent> character(WPARAM unit);

  private:
    // The letter key just pressed, for the character it types: on a layout without Latin
    // letters the virtual-key code is still the Latin letter of the key.
    char32_t latin_ = 0;
    Utf16Reader utf16_;
};

}  // namespace zantor
