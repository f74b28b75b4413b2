#pragma once
// The About box (dialog 103) and the licence text viewer (dialog 104).
#include <windows.h>

namespace zantor {

INT_PTR CALLBACK aboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK licenceViewerProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace zantor
