#pragma once
// Copy and Paste as items of the context menu, added at run time as the keep item is (the
// resource script's menu does not have them), each shown with its first PC key; and what a
// screen reader hears when a paste is refused.
#include "frontends/common/context_menu.h"
#include "pictures/resource_ids.h"

namespace zantor {

constexpr MenuItem kCopyItem = {"Copy", IDM_COPY, 'C'};
constexpr MenuItem kPasteItem = {"Paste", IDM_PASTE, 'P'};

inline constexpr const char* kNothingPasted = "nothing pasted: not a number";

}  // namespace zantor
