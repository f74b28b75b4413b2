/*
 * One table ties Win32 virtual-key codes to named keys and is read both ways: to name the key of a
 * code, and to test whether an event is that key. Letters have no rows; they are matched by the
 * character typed.
 */
#include "frontends/common/virtual_keys.h"

namespace zantor {
namespace {

struct VirtualKeyName {
    uint16_t code;
    NamedKey named;
};

// Enter appears twice: the keypad's is the same code, told apart by the system's extended flag.
constexpr VirtualKeyName kVirtualKeys[] = {
    {0x08, NamedKey::Backspace},
    {0x09, NamedKey::Tab},
    {0x0D, NamedKey::Enter},
    {0x0D, NamedKey::KeypadEnter},
    {0x1B, NamedKey::Escape},
    {0x25, NamedKey::Left},
    {0x26, NamedKey::Up},
    {0x27, NamedKey::Right},
    {0x28, NamedKey::Down},
    {0x2D, NamedKey::Insert},
    {0x60, NamedKey::Keypad0},
    {0x61, NamedKey::Keypad1},
    {0x62, NamedKey::Keypad2},
    {0x63, NamedKey::Keypad3},
    {0x64, NamedKey::Keypad4},
    {0x65, NamedKey::Keypad5},
    {0x66, NamedKey::Keypad6},
    {0x67, NamedKey::Keypad7},
    {0x68, NamedKey::Keypad8},
    {0x69, NamedKey::Keypad9},
    {0x6A, NamedKey::KeypadMultiply},
    {0x6B, NamedKey::KeypadAdd},
    {0x6D, NamedKey::KeypadSubtract},
    {0x6E, NamedKey::KeypadDecimal},
    {0x6F, NamedKey::KeypadDivide},
    {0x71, NamedKey::F2},
    {0x72, NamedKey::F3},
    {0x74, NamedKey::F5},
};

constexpr bool isAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

NamedKey namedKeyOfVirtualKey(uint16_t code, bool extended) {
    // Settled before the table, where the first 0x0D row would always win and hide the keypad's
    // Enter.
    if (code == 0x0D) return extended ? NamedKey::KeypadEnter : NamedKey::Enter;
    for (const VirtualKeyName& name : kVirtualKeys) {
        if (name.code == code) return name.named;
    }
    return NamedKey::None;
}

bool isVirtualKey(uint16_t code, const PcKeyEvent& event) {
    if (code >= 'A' && code <= 'Z') {
        // Clearing bit 0x20 folds the case: 'z' (0x7A) becomes 0x5A, the code of Z.
        return isAsciiLetter(event.character) && (event.character & ~char32_t{0x20}) == code;
    }
    if (event.named == NamedKey::None) return false;
    for (const VirtualKeyName& name : kVirtualKeys) {
        // Both code and name must agree, and the search goes on past a row with another name, so
        // 0x0D matches either Enter.
        if (name.code == code && name.named == event.named) return true;
    }
    return false;
}

}  // namespace zantor
