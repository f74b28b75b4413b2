/*
 * Builds a new popup menu from the core's item list, in the list's order, taking each text from
 * the resource menu where it has the command and composing it from the item otherwise.
 */
#include "frontends/win32/popup_menu.h"

#include <string>

#include "frontends/common/context_menu.h"

namespace zantor {
namespace {

// The item's text as the resource writes it, when the resource menu has the command.
bool resourceText(HMENU resourcePopup, UINT command, std::string& text) {
    if (resourcePopup == nullptr) return false;
    char buffer[128] = {};
    const int length = GetMenuStringA(resourcePopup, command, buffer, sizeof buffer, MF_BYCOMMAND);
    // A missing command and an empty text both count as not found, and the caller then composes
    // the text.
    if (length <= 0) return false;
    text.assign(buffer, static_cast<size_t>(length));
    return true;
}

std::string runTimeText(const ProgramMenuItem& item) {
    std::string text = markedText(MenuItem{item.text, item.command, item.mnemonic}, '&');
    // The tab sets the PC key apart in the menu's right-hand column.
    if (item.pcKey != nullptr) text.append("\t").append(item.pcKey);
    return text;
}

}  // namespace

HMENU buildPopupMenu(HMENU resourcePopup, std::span<const ProgramMenuItem> items) {
    HMENU popup = CreatePopupMenu();
    if (popup == nullptr) return nullptr;
    std::string text;
    for (const ProgramMenuItem& item : items) {
        // An item without text stands for a separator.
        if (item.text == nullptr) {
            AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        if (!resourceText(resourcePopup, item.command, text)) text = runTimeText(item);
        const UINT checked = item.checkable && item.checked ? MF_CHECKED : MF_UNCHECKED;
        AppendMenuA(popup, MF_STRING | checked, item.command, text.c_str());
    }
    return popup;
}

}  // namespace zantor
