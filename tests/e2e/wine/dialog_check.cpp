// Runs the About box and the licence viewer modally, as the program does, from this check
// program's own copy of the resources, and looks inside them while they are open: the texts
// they were given, where the focus went, which commands close them and with what result.
#include "tests/e2e/wine/dialog_check.h"

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "frontends/win32/dialogs.h"
#include "pictures/resource_ids.h"

namespace zantor::checks {
namespace {

// What the timer does with the open dialog; it runs inside the dialog's own modal loop.
using Probe = void (*)(HWND dialog);

const char* gCaption = nullptr;
Probe gProbe = nullptr;
UINT_PTR gProbeTimer = 0;
UINT_PTR gRescueTimer = 0;
bool gProbed = false;

HWND openDialog() {
    return FindWindowA(MAKEINTATOM(32770), gCaption);  // the dialog class
}

void CALLBACK probeOpenDialog(HWND, UINT, UINT_PTR, DWORD) {
    KillTimer(nullptr, gProbeTimer);
    gProbeTimer = 0;
    if (HWND dialog = openDialog()) {
        gProbed = true;
        gProbe(dialog);
    }
}

// A dialog that its OK button failed to close must not hang the run.
void CALLBACK rescueDialog(HWND, UINT, UINT_PTR, DWORD) {
    KillTimer(nullptr, gRescueTimer);
    gRescueTimer = 0;
    if (HWND dialog = openDialog()) EndDialog(dialog, 99);
}

INT_PTR runModal(int id, DLGPROC procedure, LPARAM parameter, const char* caption, Probe probe) {
    gCaption = caption;
    gProbe = probe;
    gProbed = false;
    gProbeTimer = SetTimer(nullptr, 0, 200, probeOpenDialog);
    gRescueTimer = SetTimer(nullptr, 0, 5000, rescueDialog);
    INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), nullptr,
                                     procedure, parameter);
    if (gProbeTimer != 0) KillTimer(nullptr, gProbeTimer);
    if (gRescueTimer != 0) KillTimer(nullptr, gRescueTimer);
    gProbeTimer = gRescueTimer = 0;
    return result;
}

std::string itemText(HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    const int length = GetWindowTextLengthA(item);
    std::vector<char> text(static_cast<size_t>(length) + 2, '\0');
    GetWindowTextA(item, text.data(), length + 1);
    return std::string(text.data(), static_cast<size_t>(length));
}

// How the probe closes the open box: its OK button, or the cancel command that Escape, the
// close box and Alt+F4 send.
enum class Close { Ok, Cancel };
Close gClose = Close::Ok;

void closeWith(HWND dialog, int okButton) {
    if (gClose == Close::Ok) {
        SendMessageA(GetDlgItem(dialog, okButton), BM_CLICK, 0, 0);
    } else {
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
}

void probeAbout(HWND dialog) {
    report(itemText(dialog, IDC_BUILD) == "Build date: Jan 21 2003",
           "the About box shows the build date in place of \"Build\"", itemText(dialog, IDC_BUILD));
    report(GetFocus() == GetDlgItem(dialog, IDOK), "the About box's focus is on OK");
    closeWith(dialog, IDOK);
}

std::vector<uint8_t> gLicence;

void probeLicence(HWND dialog) {
    const std::string shown = itemText(dialog, IDC_LICENCE_TEXT);
    report(shown.size() == gLicence.size() &&
               std::memcmp(shown.data(), gLicence.data(), gLicence.size()) == 0,
           "the licence viewer shows the whole text and nothing more",
           std::to_string(shown.size()) + " characters shown, " + std::to_string(gLicence.size()) +
               " in the licence");
    report(itemText(dialog, IDC_LICENCE_OK) == "OK", "the licence viewer's button says OK");
    report(GetFocus() == GetDlgItem(dialog, IDC_LICENCE_OK), "the licence viewer's focus is on OK");

    HWND edit = GetDlgItem(dialog, IDC_LICENCE_TEXT);
    SendMessageA(edit, WM_CHAR, 'x', 0);
    SendMessageA(edit, WM_KEYDOWN, VK_DELETE, 0);
    report(itemText(dialog, IDC_LICENCE_TEXT) == shown, "the licence text cannot be edited");

    closeWith(dialog, IDC_LICENCE_OK);
}

}  // namespace

void checkDialogBehaviour(const std::vector<uint8_t>& licence) {
    gLicence = licence;
    // Each box twice: closed by OK, then by the cancel command, which closes it alike.
    for (const Close close : {Close::Ok, Close::Cancel}) {
        gClose = close;
        const std::string how = close == Close::Ok ? "OK" : "the cancel command";
        INT_PTR result = runModal(IDD_ABOUT, aboutDialogProc, 0, "About", probeAbout);
        report(gProbed, "the About box opens");
        report(result == 1, how + " closes the About box with result 1", std::to_string(result));

        result = runModal(IDD_LICENCE, licenceViewerProc, 1, "Licence agreement", probeLicence);
        report(gProbed, "the licence viewer opens");
        report(result == 1, how + " closes the licence viewer with result 1",
               std::to_string(result));
    }
}

}  // namespace zantor::checks
