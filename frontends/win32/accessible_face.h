#pragma once
// The face as a screen reader sees it (MSAA): the window's client object has 41 children,
// the display first (static text, named with the spoken display) and then the forty keys in
// reading order, rows from the top, left to right (push buttons, named with their labels in
// words, described with their PC keys, placed on their rectangles, pressed by their default
// action). The object is made when a reader first asks for it; from then on every change of
// the spoken display tells the reader so.
#include <windows.h>

namespace zantor {

// WM_GETOBJECT: true, with the answer in `result`, when the request is for the client object
// and the system's accessibility library is there; false leaves it to DefWindowProc.
bool answerGetObject(HWND window, WPARAM wParam, LPARAM lParam, LRESULT& result);

// What the display says has changed: a name-change event on the display.
void announceDisplay(HWND window);

// WM_SETFOCUS, and the focus moving among the keys: the display or the key that has the
// focus, so a reader reads it.
void announceFocus(HWND window);

// WM_DESTROY: calls that readers still make on the object fail from now on.
void disconnectAccessibleFace();

}  // namespace zantor
