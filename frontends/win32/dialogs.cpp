#include "frontends/win32/dialogs.h"

#include <cstring>
#include <vector>

#include "frontends/common/about_text.h"
#include "pictures/resource_ids.h"

namespace zantor {
namespace {

// The licence resource has no terminating zero; the edit control needs one, so the text is
// copied into a buffer one byte longer. False when the resource is missing or unloadable.
bool setLicenceText(HWND dialog) {
    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(IDR_LICENCE), "TXT");
    if (found == nullptr) return false;
    HGLOBAL loaded = LoadResource(module, found);
    if (loaded == nullptr) return false;
    const void* bytes = LockResource(loaded);
    const DWORD size = SizeofResource(module, found);
    if (bytes == nullptr && size != 0) return false;
    std::vector<char> text(size_t{size} + 1, '\0');
    if (size != 0) std::memcpy(text.data(), bytes, size);
    SetDlgItemTextA(dialog, IDC_LICENCE_TEXT, text.data());
    return true;
}

// WM_COMMAND: the box's OK button, or the IDCANCEL that Escape, the close box and Alt+F4
// send, closes it with 1.
INT_PTR closeOnOkOrCancel(HWND dialog, WPARAM wParam, int okButton) {
    if (LOWORD(wParam) != okButton && LOWORD(wParam) != IDCANCEL) return FALSE;
    EndDialog(dialog, 1);
    return TRUE;
}

}  // namespace

INT_PTR CALLBACK aboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    switch (message) {
        case WM_INITDIALOG: {
            char line[128];
            wsprintfA(line, ZANTOR_ABOUT_BUILD_LABEL "%s", about::kBuildDate);
            SetDlgItemTextA(dialog, IDC_BUILD, line);
            SetForegroundWindow(dialog);
            return TRUE;  // the focus goes to the OK button
        }
        case WM_COMMAND:
            return closeOnOkOrCancel(dialog, wParam, IDOK);
        default:
            return FALSE;
    }
}

INT_PTR CALLBACK licenceViewerProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    switch (message) {
        case WM_INITDIALOG:
            SetDlgItemTextA(dialog, IDC_LICENCE_OK, about::kOk);
            if (!setLicenceText(dialog)) {
                EndDialog(dialog, -1);
                return FALSE;
            }
            SetForegroundWindow(dialog);
            return TRUE;
        case WM_COMMAND:
            return closeOnOkOrCancel(dialog, wParam, IDC_LICENCE_OK);
        default:
            return FALSE;
    }
}

}  // namespace zantor
