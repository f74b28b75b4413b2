#pragma once
// The keyboard map for the window, once the accelerators have had their turn: the named keys
// and Ctrl with a letter arrive as WM_KEYDOWN, every typed character as WM_CHAR.
#include <windows.h>

#include "frontends/common/keyboard_map.h"

namespace zantor {

const KeyboardEntry* entryForKeyDown(WPARAM virtualKey, LPARAM flags);
// A character of the thread's ANSI code page, as an ANSI window receives it.
const KeyboardEntry* entryForChar(WPARAM character);

}  // namespace zantor
