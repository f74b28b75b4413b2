#include "frontends/win32/keyboard_input.h"

namespace zantor {
namespace {

constexpr LPARAM kExtendedKey = 1 << 24;

bool held(int virtualKey) {
    return GetKeyState(virtualKey) < 0;
}

}  // namespace

const KeyboardEntry* entryForKeyDown(WPARAM virtualKey, LPARAM flags) {
    PcKey key;
    key.shift = held(VK_SHIFT);
    key.control = held(VK_CONTROL);
    key.alt = held(VK_MENU);
    switch (virtualKey) {
        case VK_RETURN:
            // The keypad's Enter is the accelerators' alone.
            if ((flags & kExtendedKey) != 0) return nullptr;
            key.named = NamedKey::Enter;
            break;
        case VK_ESCAPE:
            key.named = NamedKey::Escape;
            break;
        case VK_BACK:
            key.named = NamedKey::Backspace;
            break;
        case VK_INSERT:
            key.named = NamedKey::Insert;
            break;
        case VK_F5:
            key.named = NamedKey::F5;
            break;
        default:
            // Ctrl with a letter types a control code: the letter is read here instead. With
            // Alt as well it is AltGr, which types a character of its own.
            if (virtualKey < 'A' || virtualKey > 'Z' || !key.control || key.alt) return nullptr;
            key.character = static_cast<char32_t>(virtualKey - 'A' + 'a');
            break;
    }
    return findKeyboardEntry(key);
}

const KeyboardEntry* entryForChar(WPARAM character) {
    const char byte = static_cast<char>(character & 0xFF);
    WCHAR wide = 0;
    if (MultiByteToWideChar(CP_ACP, 0, &byte, 1, &wide, 1) != 1) return nullptr;
    if (wide < 0x20 || wide == 0x7F) return nullptr;  // Ctrl's codes, Enter, Esc, Backspace
    PcKey key;
    key.character = wide;
    key.shift = held(VK_SHIFT);
    return findKeyboardEntry(key);
}

}  // namespace zantor
