#pragma once
// The ring drawn around the key that has the keyboard focus (Tab and the arrow keys move it):
// the system's dotted focus rectangle, just outside the key. With the display focused no
// ring is drawn, and the face is exactly the machine's picture.
#include <windows.h>

#include "frontends/common/program_core.h"

namespace zantor {

// The face pixels the ring around key `code` covers; empty for the display or no key.
Rect focusRingArea(const ProgramCore& core, KeyCode code);

// Draws the ring of the focused key, if any, at `scale` (within the paint's clip).
void drawFocusRing(HDC dc, const ProgramCore& core, int scale);

}  // namespace zantor
