#include "frontends/web/pc_keys.h"

#include <cstring>
#include <string_view>

#include "frontends/common/utf8.h"

namespace zantor::web {

namespace {

struct CodeName {
    const char* code;
    NamedKey named;
};

// The keypad's codes stay the same with NumLock off, so Num 1 is Num 1 whatever the lock says.
// Tab and the arrow keys are not here: the page's key buttons take the browser's own focus.
constexpr CodeName kNamedCodes[] = {
    {"Enter", NamedKey::Enter},
    {"Escape", NamedKey::Escape},
    {"Backspace", NamedKey::Backspace},
    {"Insert", NamedKey::Insert},
    {"F2", NamedKey::F2},
    {"F3", NamedKey::F3},
    {"F5", NamedKey::F5},
    {"NumpadEnter", NamedKey::KeypadEnter},
    {"Numpad0", NamedKey::Keypad0},
    {"Numpad1", NamedKey::Keypad1},
    {"Numpad2", NamedKey::Keypad2},
    {"Numpad3", NamedKey::Keypad3},
    {"Numpad4", NamedKey::Keypad4},
    {"Numpad5", NamedKey::Keypad5},
    {"Numpad6", NamedKey::Keypad6},
    {"Numpad7", NamedKey::Keypad7},
    {"Numpad8", NamedKey::Keypad8},
    {"Numpad9", NamedKey::Keypad9},
    {"NumpadDecimal", NamedKey::KeypadDecimal},
    {"NumpadComma", NamedKey::KeypadDecimal},
    {"NumpadAdd", NamedKey::KeypadAdd},
    {"NumpadSubtract", NamedKey::KeypadSubtract},
    {"NumpadMultiply", NamedKey::KeypadMultiply},
    {"NumpadDivide", NamedKey::KeypadDivide},
};

// The one character `key` holds, or 0 for a key name or nothing.
char32_t onlyCharacter(std::string_view key) {
    if (key.empty()) return 0;
    size_t end = 0;
    const char32_t c = decodeUtf8(key, end);
    return c != kInvalidUtf8 && end == key.size() ? c : 0;
}

// "KeyA" to "KeyZ": the letter a US layout has at that place.
char32_t latinLetterOf(std::string_view code) {
    if (code.size() != 4 || code.substr(0, 3) != "Key" || code[3] < 'A' || code[3] > 'Z') return 0;
    return static_cast<char32_t>(code[3] - 'A' + 'a');
}

}  // namespace

PcKeyEvent pcKeyEventOf(const char* code, const char* key, bool alt, bool control, bool shifted) {
    PcKeyEvent event;
    event.shift = shifted;
    event.control = control;
    event.alt = alt;
    if (code == nullptr || key == nullptr) return event;
    for (const CodeName& name : kNamedCodes) {
        if (std::strcmp(name.code, code) == 0) event.named = name.named;
    }
    event.character = onlyCharacter(key);
    event.latin = latinLetterOf(code);
    return event;
}

}  // namespace zantor::web
