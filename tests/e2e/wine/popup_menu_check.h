#pragma once
// The context menu the program builds from menu 109 and the program core's items.
#include <windows.h>

namespace zantor::checks {

void checkPopupMenu(HMODULE module);

}  // namespace zantor::checks
