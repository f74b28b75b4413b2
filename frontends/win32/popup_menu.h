#pragma once
// The context menu as the program core lists it: the resource menu's own items with their
// own texts, and between them the items the core adds at run time, each with its mnemonic,
// its check mark and its PC key.
#include <windows.h>

#include <span>

#include "frontends/common/program_core.h"

namespace zantor {

// A new popup menu in the core's order; the caller destroys it. Null when none can be made.
HMENU buildPopupMenu(HMENU resourcePopup, std::span<const ProgramMenuItem> items);

}  // namespace zantor
