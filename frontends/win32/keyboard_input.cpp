#include "frontends/win32/keyboard_input.h"

#include "frontends/common/virtual_keys.h"

namespace zantor {
namespace {

constexpr LPARAM kExtendedKey = 1 << 24;

bool held(int virtualKey) {
    return GetKeyState(virtualKey) < 0;
}

}  // namespace

std::optional<PcKeyEvent> KeyboardInput::keyDown(WPARAM virtualKey, LPARAM flags) {
    latin_ =
        virtualKey >= 'A' && virtualKey <= 'Z' ? static_cast<char32_t>(virtualKey - 'A' + 'a') : 0;
    PcKeyEvent event;
    event.shift = held(VK_SHIFT);
    event.control = held(VK_CONTROL);
    event.alt = held(VK_MENU);
    event.latin = latin_;
    event.named = namedKeyOfVirtualKey(static_cast<uint16_t>(virtualKey & 0xFFFF),
                                       (flags & kExtendedKey) != 0);
    // The keypad's keys are the accelerator table's alone, and what they type comes as WM_CHAR.
    if (isKeypadKey(event.named)) return std::nullopt;
    if (event.named == NamedKey::None) {
        // Ctrl with a letter types a control code: the letter is read here instead. With Alt
        // as well it is AltGr, which types a character of its own.
        if (latin_ == 0 || !event.control || event.alt) return std::nullopt;
        event.character = latin_;
    }
    return event;
}

std::optional<PcKeyEvent> KeyboardInput::character(WPARAM unit) {
    const char32_t c = utf16_.take(static_cast<char16_t>(unit & 0xFFFF));
    if (c == 0) return std::nullopt;
    PcKeyEvent event;
    event.character = c;
    event.latin = latin_;
    event.shift = held(VK_SHIFT);
    latin_ = 0;
    return event;
}

}  // namespace zantor
