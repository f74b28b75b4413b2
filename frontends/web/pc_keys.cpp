#include "frontends/web/pc_keys.h"

#include <array>
#include <cstring>

#include "frontends/common/accelerators.h"

namespace zantor::web {

namespace {

// The KeyboardEvent.code names of each PC virtual key. The keypad's codes stay the same with
// NumLock off, so Num 1 is Num 1 whatever the lock says.
struct VirtualKeyCodes {
    uint16_t virtualKey;
    std::array<const char*, 2> codes;  // nullptr = unused
};

constexpr std::array<VirtualKeyCodes, 22> kVirtualKeys = {{
    {0x60, {"Numpad0", nullptr}},
    {0x61, {"Numpad1", nullptr}},
    {0x62, {"Numpad2", nullptr}},
    {0x63, {"Numpad3", nullptr}},
    {0x64, {"Numpad4", nullptr}},
    {0x65, {"Numpad5", nullptr}},
    {0x66, {"Numpad6", nullptr}},
    {0x67, {"Numpad7", nullptr}},
    {0x68, {"Numpad8", nullptr}},
    {0x69, {"Numpad9", nullptr}},
    {0x6E, {"NumpadDecimal", "NumpadComma"}},
    {0x0D, {"Enter", "NumpadEnter"}},
    {0x6B, {"NumpadAdd", nullptr}},
    {0x1B, {"Escape", nullptr}},
    {0x6D, {"NumpadSubtract", nullptr}},
    {0x71, {"F2", nullptr}},
    {0x6A, {"NumpadMultiply", nullptr}},
    {0x72, {"F3", nullptr}},
    {0x6F, {"NumpadDivide", nullptr}},
    {0x74, {"F5", nullptr}},
    {0x08, {"Backspace", nullptr}},
    {0x2D, {"Insert", nullptr}},
}};

bool same(const char* a, const char* b) {
    return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}

bool isKeypad(const char* code) {
    return std::strncmp(code, "Numpad", 6) == 0;
}

// A letter's virtual key is the letter the layout types (as on the PC); a key that types no
// plain letter with Alt held (some layouts make Alt+L a symbol) falls back to its place.
bool isLetterKey(uint16_t virtualKey, const char* code, const char* key) {
    if (virtualKey < 'A' || virtualKey > 'Z') return false;
    const char typed = key[0] != '\0' && key[1] == '\0' ? key[0] : '\0';
    if ((typed >= 'a' && typed <= 'z') || (typed >= 'A' && typed <= 'Z')) {
        return (typed & ~0x20) == virtualKey;
    }
    return std::strlen(code) == 4 && std::strncmp(code, "Key", 3) == 0 && code[3] == virtualKey;
}

bool isVirtualKey(uint16_t virtualKey, const char* code, const char* key) {
    if (isLetterKey(virtualKey, code, key)) return true;
    for (const VirtualKeyCodes& names : kVirtualKeys) {
        if (names.virtualKey != virtualKey) continue;
        for (const char* name : names.codes) {
            if (same(name, code)) return true;
        }
    }
    return false;
}

// The character typed, when `key` is one ASCII character.
char typedCharacter(const char* key) {
    return key[0] != '\0' && key[1] == '\0' && static_cast<unsigned char>(key[0]) < 0x80 ? key[0]
                                                                                         : '\0';
}

// The one character `key` holds (UTF-8), or 0 for a key name ("Shift", "Dead") or nothing.
char32_t onlyCharacter(const char* key) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(key);
    const size_t length = std::strlen(key);
    if (length == 0 || length > 4) return 0;
    const size_t expected = bytes[0] < 0x80 ? 1 : bytes[0] >= 0xF0 ? 4 : bytes[0] >= 0xE0 ? 3 : 2;
    if (length != expected) return 0;
    if (expected == 1) return bytes[0];
    char32_t c = bytes[0] & (0x7F >> expected);
    for (size_t i = 1; i < expected; ++i) c = (c << 6) | (bytes[i] & 0x3F);
    return c;
}

struct NamedCode {
    const char* code;
    NamedKey named;
};
// The keypad's Enter ("NumpadEnter") is the accelerators' alone.
constexpr NamedCode kNamedCodes[] = {{"Enter", NamedKey::Enter},
                                     {"Escape", NamedKey::Escape},
                                     {"Backspace", NamedKey::Backspace},
                                     {"Insert", NamedKey::Insert},
                                     {"F5", NamedKey::F5}};

}  // namespace

const KeyboardEntry* keyboardEntryForKey(const char* code, const char* key, bool alt, bool control,
                                         bool shifted) {
    if (code == nullptr || key == nullptr) return nullptr;
    PcKey pcKey;
    pcKey.shift = shifted;
    pcKey.control = control;
    pcKey.alt = alt;
    for (const NamedCode& named : kNamedCodes) {
        if (same(named.code, code)) pcKey.named = named.named;
    }
    if (pcKey.named == NamedKey::None) {
        pcKey.character = onlyCharacter(key);
        if (pcKey.character < 0x20 || pcKey.character == 0x7F) return nullptr;
    }
    return findKeyboardEntry(pcKey);
}

uint16_t commandForKey(const char* code, const char* key, bool alt, bool control, bool shifted) {
    if (code == nullptr || key == nullptr || control) return 0;
    const char typed = typedCharacter(key);
    for (const Accelerator& entry : kAccelerators) {
        if (entry.alt != alt) continue;
        // A character entry matches what was typed, whichever keys made it (Shift and / give
        // ?); a virtual-key entry matches the key itself, the keypad's with Shift too.
        const bool matches =
            entry.kind == AcceleratorKind::Character
                ? typed != '\0' && static_cast<unsigned char>(typed) == entry.code
                : (!shifted || isKeypad(code)) && isVirtualKey(entry.code, code, key);
        if (matches) return entry.command;
    }
    return 0;
}

}  // namespace zantor::web
