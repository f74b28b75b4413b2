#pragma once
// One PC key as every front end hands it to the core: a named key or a typed character, the
// modifiers held and, where the platform tells it, the Latin letter on the same key. Each
// program turns its own key events into this and nothing more.
#include <cstdint>

namespace zantor {

// The keys whose place counts rather than a character they type, named alike on every
// platform. Enter is the main keyboard's; the keypad's keys are named for the keypad.
enum class NamedKey : uint8_t {
    None,
    Enter,
    Escape,
    Backspace,
    Insert,
    F2,
    F3,
    F5,
    // The keys that move the focus among the face's keys.
    Tab,
    Left,
    Right,
    Up,
    Down,
    KeypadEnter,
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadDecimal,
    KeypadAdd,
    KeypadSubtract,
    KeypadMultiply,
    KeypadDivide,
};

constexpr bool isKeypadKey(NamedKey key) {
    return key >= NamedKey::KeypadEnter;
}

struct PcKeyEvent {
    NamedKey named = NamedKey::None;
    // The character the key typed (a Unicode code point), 0 for none. A keypad key with
    // NumLock on has both a name and a character.
    char32_t character = 0;
    // The ASCII letter (lower case) that a Latin layout has on the same key, 0 when the
    // platform cannot tell: on a layout without Latin letters the letters of the accelerators
    // and the keyboard map are read from it.
    char32_t latin = 0;
    bool shift = false;
    bool control = false;
    bool alt = false;
};

}  // namespace zantor
