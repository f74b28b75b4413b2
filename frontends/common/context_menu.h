#pragma once
// The context menu, item by item: the GTK window and the page build theirs from this table;
// the Win32 resource script writes the same menu (a unit test holds the two together).
#include <cstdint>
#include <span>
#include <string>

#include "pictures/resource_ids.h"

namespace zantor {

struct MenuItem {
    const char* text;  // as shown, without a mnemonic mark; null for a separator
    uint16_t command;  // the command id it sends
    char mnemonic;     // the letter of the text that is underlined, 0 for none
};

std::span<const MenuItem> contextMenu();

// The clipboard's items, added at run time before the resource menu's (which does not have
// them), each with the clipboard's first PC key beside it.
constexpr MenuItem kCopyItem = {"Copy", IDM_COPY, 'C'};
constexpr MenuItem kPasteItem = {"Paste", IDM_PASTE, 'P'};

// The tape's items, added at run time before the keep item: the tape window as a check item
// with its PC key, and Clear tape.
constexpr MenuItem kTapeItem = {"Show the tape", IDM_TAPE, 't'};
constexpr MenuItem kClearTapeItem = {"Clear tape", IDM_CLEAR_TAPE, 'l'};

// The text with `mark` before its mnemonic letter ('&' for Win32, '_' for GTK); the text
// alone when it has none. Empty for a separator.
std::string markedText(const MenuItem& item, char mark);

}  // namespace zantor
