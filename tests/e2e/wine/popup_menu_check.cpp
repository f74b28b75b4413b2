// The context menu as the program shows it: menu 109's items with their own texts and, around
// them, the items the program core adds at run time, each with its mnemonic and PC key.
#include "tests/e2e/wine/popup_menu_check.h"

#include <windows.h>

#include <string>

#include "frontends/common/program_core.h"
#include "frontends/win32/popup_menu.h"
#include "pictures/resource_ids.h"
#include "tests/e2e/wine/dialog_check.h"
#include "tests/support/quiet_host.h"

namespace zantor::checks {
namespace {

class StillClock final : public Clock {
  public:
    uint32_t nowMs() const override { return 0; }
};

}  // namespace

void checkPopupMenu(HMODULE module) {
    HMENU resource = LoadMenuA(module, MAKEINTRESOURCEA(IDM_ZANTOR));
    QuietHost host;
    StillClock clock;
    const ProgramCore core(host, clock, "");
    HMENU popup =
        buildPopupMenu(resource != nullptr ? GetSubMenu(resource, 0) : nullptr, core.menuItems());
    report(popup != nullptr, "the context menu is built");
    if (popup == nullptr) return;
    struct Item {
        UINT id;
        const char* text;  // null for a separator
    };
    const Item items[] = {{IDM_COPY, "&Copy\tCtrl+C"},
                          {IDM_PASTE, "&Paste\tCtrl+V"},
                          {0, nullptr},
                          {IDM_ABOUT, "&About ..."},
                          {IDM_LICENCE, "Licence agreement ..."},
                          {0, nullptr},
                          {IDM_TAPE, "Show the tape\tCtrl+T"},
                          {IDM_CLEAR_TAPE, "C&lear tape"},
                          {IDM_KEEP_MACHINE, "&Keep the machine when closed"},
                          {IDM_EXIT, "E&xit"}};
    const int count = GetMenuItemCount(popup);
    report(count == static_cast<int>(std::size(items)), "the context menu has ten entries",
           std::to_string(count));
    for (UINT i = 0; i < std::size(items) && static_cast<int>(i) < count; ++i) {
        char text[128] = {};
        GetMenuStringA(popup, i, text, sizeof text, MF_BYPOSITION);
        // The tape item's mnemonic is not read here: its letter is the core's to settle.
        std::string shown = text;
        if (items[i].id == IDM_TAPE) std::erase(shown, '&');
        MENUITEMINFOA info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE;
        GetMenuItemInfoA(popup, i, TRUE, &info);
        const bool separator = (info.fType & MFT_SEPARATOR) != 0;
        const bool good = items[i].text == nullptr
                              ? separator
                              : !separator && info.wID == items[i].id && shown == items[i].text &&
                                    (info.fState & MFS_CHECKED) == 0;
        report(good,
               "context menu entry " + std::to_string(i + 1) + ": " +
                   (items[i].text == nullptr ? std::string("a separator")
                                             : std::string(items[i].text) + ", unchecked"),
               text);
    }
    DestroyMenu(popup);
    if (resource != nullptr) DestroyMenu(resource);
}

}  // namespace zantor::checks
