#pragma once
// The Calculator's answers to the window's palette messages.
#include <windows.h>

#include "engine/calculator.h"

namespace zantor {

// WM_QUERYNEWPALETTE: realises the face's palette as the foreground palette.
int onQueryNewPalette(const Calculator& calculator, HWND window);
// WM_PALETTECHANGED caused by another window: realises the palette again.
bool onPaletteChanged(const Calculator& calculator, HWND window);
// WM_ACTIVATE when the window is being activated: realises it as a background palette.
bool onActivate(const Calculator& calculator, HWND window, WPARAM activation);

}  // namespace zantor
