/*
 * Holds the context menu as one constant table and puts a toolkit's mnemonic mark into an item's
 * text.
 */
#include "frontends/common/context_menu.h"

#include <array>

#include "pictures/resource_ids.h"

namespace zantor {
namespace {

constexpr std::array<MenuItem, 4> kItems = {{
    {"About ...", IDM_ABOUT, 'A'},
    {"Licence agreement ...", IDM_LICENCE, 0},
    {nullptr, 0, 0},
    {"Exit", IDM_EXIT, 'x'},
}};

}  // namespace

std::span<const MenuItem> contextMenu() {
    return kItems;
}

std::string markedText(const MenuItem& item, char mark) {
    if (item.text == nullptr) return {};
    std::string text = item.text;
    if (item.mnemonic == 0) return text;
    // Case counts and the first match wins: 'x' with the mark '&' turns "Exit" into "E&xit".
    const size_t at = text.find(item.mnemonic);
    if (at != std::string::npos) text.insert(at, 1, mark);
    return text;
}

}  // namespace zantor
