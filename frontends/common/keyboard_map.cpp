#include "frontends/common/keyboard_map.h"

#include <array>

#include "frontends/common/accelerators.h"
#include "pictures/resource_ids.h"

namespace zantor {
namespace {

constexpr KeyStroke plain(KeyCode code) {
    return KeyStroke{shift::kNone, code};
}
constexpr KeyStroke orange(KeyCode code) {
    return KeyStroke{shift::kOrange, code};
}

// A character typed, however the layout types it.
constexpr KeyboardEntry typed(char32_t c, KeyStroke stroke, const char* name) {
    return KeyboardEntry{PcKey{c}, PcAction::Key, stroke, name};
}
// A letter: on its own for the key it names, with Shift for that key's orange label.
constexpr KeyboardEntry letter(char32_t c, KeyStroke stroke, const char* name) {
    return KeyboardEntry{PcKey{c}, PcAction::Key, stroke, name};
}
constexpr KeyboardEntry shiftLetter(char32_t c, KeyStroke stroke, const char* name) {
    return KeyboardEntry{PcKey{c, NamedKey::None, true}, PcAction::Key, stroke, name};
}
constexpr KeyboardEntry controlLetter(char32_t c, bool shifted, KeyStroke stroke,
                                      const char* name) {
    return KeyboardEntry{PcKey{c, NamedKey::None, shifted, true}, PcAction::Key, stroke, name};
}
constexpr KeyboardEntry shiftNamed(NamedKey key, KeyStroke stroke, const char* name) {
    return KeyboardEntry{PcKey{0, key, true}, PcAction::Key, stroke, name};
}
constexpr KeyboardEntry command(PcKey key, PcAction action, const char* name) {
    return KeyboardEntry{key, action, KeyStroke{}, name};
}

constexpr std::array kMap = {
    // What the face's labels type: digits, the point (either mark), operators.
    typed('0', plain(key::k0), "0"),
    typed('1', plain(key::k1), "1"),
    typed('2', plain(key::k2), "2"),
    typed('3', plain(key::k3), "3"),
    typed('4', plain(key::k4), "4"),
    typed('5', plain(key::k5), "5"),
    typed('6', plain(key::k6), "6"),
    typed('7', plain(key::k7), "7"),
    typed('8', plain(key::k8), "8"),
    typed('9', plain(key::k9), "9"),
    typed('.', plain(key::kPoint), "."),
    typed(',', plain(key::kPoint), ","),
    typed('+', plain(key::kAdd), "+"),
    typed('-', plain(key::kSubtract), "-"),
    typed('*', plain(key::kMultiply), "*"),
    typed(U'×', plain(key::kMultiply), "×"),
    typed('/', plain(key::kDivide), "/"),
    typed(U'÷', plain(key::kDivide), "÷"),
    typed('=', plain(key::kEquals), "="),
    typed('%', plain(key::kPercent), "%"),
    // Orange labels that are characters of their own.
    typed('^', orange(key::kMultiply), "^"),
    typed('(', orange(key::kRm), "("),
    typed(')', orange(key::kMPlus), ")"),
    typed('!', orange(key::k3), "!"),
    typed(U'²', orange(key::kAdd), "²"),
    // A letter for each key with a name, Shift with it for the orange label on the same key.
    letter('n', plain(key::kN), "N"),
    shiftLetter('n', orange(key::kN), "Shift+N"),
    letter('i', plain(key::kIYr), "I"),
    shiftLetter('i', orange(key::kIYr), "Shift+I"),
    letter('v', plain(key::kPv), "V"),
    shiftLetter('v', orange(key::kPv), "Shift+V"),
    letter('p', plain(key::kPmt), "P"),
    shiftLetter('p', orange(key::kPmt), "Shift+P"),
    letter('f', plain(key::kFv), "F"),
    shiftLetter('f', orange(key::kFv), "Shift+F"),
    letter('u', plain(key::kMu), "U"),
    letter('c', plain(key::kCst), "C"),
    shiftLetter('c', orange(key::kCst), "Shift+C"),
    letter('t', plain(key::kPrc), "T"),
    shiftLetter('t', orange(key::kPrc), "Shift+T"),
    letter('m', plain(key::kMar), "M"),
    shiftLetter('m', orange(key::kMar), "Shift+M"),
    letter('r', plain(key::kRcl), "R"),
    shiftLetter('r', orange(key::kRcl), "Shift+R"),
    letter('k', plain(key::kK), "K"),
    shiftLetter('k', orange(key::kK), "Shift+K"),
    letter('j', plain(key::kCashFlow), "J"),
    shiftLetter('j', orange(key::kCashFlow), "Shift+J"),
    letter('s', plain(key::kSigmaPlus), "S"),
    shiftLetter('s', orange(key::kSigmaPlus), "Shift+S"),
    // ON alone: OFF closes the window, so it takes two keys, as on the calculator (F2, O).
    letter('o', plain(key::kOn), "O"),
    // Letters that name an orange label themselves.
    letter('e', orange(key::kChangeSign), "E"),
    shiftLetter('e', orange(key::k1), "Shift+E"),
    letter('l', orange(key::k2), "L"),
    letter('d', orange(key::kEquals), "D"),
    letter('b', orange(key::kMar), "B"),
    // The M register on Ctrl, Shift again for the orange labels.
    controlLetter('m', false, plain(key::kToM), "Ctrl+M"),
    controlLetter('m', true, orange(key::kToM), "Ctrl+Shift+M"),
    controlLetter('r', false, plain(key::kRm), "Ctrl+R"),
    controlLetter('r', true, orange(key::kRm), "Ctrl+Shift+R"),
    controlLetter('p', false, plain(key::kMPlus), "Ctrl+P"),
    controlLetter('p', true, orange(key::kMPlus), "Ctrl+Shift+P"),
    // Shift with an accelerator's key gives its key's orange label.
    shiftNamed(NamedKey::Escape, orange(key::kClear), "Shift+Esc"),
    shiftNamed(NamedKey::Backspace, orange(key::kBackspace), "Shift+Backspace"),
    shiftNamed(NamedKey::F5, orange(key::kChangeSign), "Shift+F5"),
    shiftNamed(NamedKey::Enter, orange(key::kEquals), "Shift+Enter"),
    // The clipboard, with both the usual keys and the older ones.
    command(PcKey{'c', NamedKey::None, false, true}, PcAction::Copy, "Ctrl+C"),
    command(PcKey{0, NamedKey::Insert, false, true}, PcAction::Copy, "Ctrl+Insert"),
    command(PcKey{'v', NamedKey::None, false, true}, PcAction::Paste, "Ctrl+V"),
    command(PcKey{0, NamedKey::Insert, true, false}, PcAction::Paste, "Shift+Insert"),
};

constexpr bool isLetter(char32_t c) {
    return c >= 'a' && c <= 'z';
}

constexpr char32_t lowerCase(char32_t c) {
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

bool matches(const PcKey& entry, const PcKey& key) {
    if (entry.alt != key.alt || entry.control != key.control) return false;
    if (entry.named != NamedKey::None) return key.named == entry.named && key.shift == entry.shift;
    if (key.named != NamedKey::None || lowerCase(key.character) != entry.character) return false;
    return !isLetter(entry.character) || key.shift == entry.shift;
}

bool sameStroke(KeyStroke a, KeyStroke b) {
    return a.shift == b.shift && a.code == b.code;
}

// The PC keys that press a label directly: the map's, then the accelerator table's.
std::string directKeys(KeyStroke stroke) {
    std::string keys;
    const auto add = [&keys](const char* name) {
        if (!keys.empty()) keys += ", ";
        keys += name;
    };
    for (const KeyboardEntry& entry : kMap) {
        if (entry.action == PcAction::Key && sameStroke(entry.stroke, stroke)) add(entry.name);
    }
    if (stroke.shift == shift::kNone) {
        for (const Accelerator& a : kAccelerators) {
            if (a.command == IDM_KEY_FIRST + stroke.code) add(a.name);
        }
    }
    return keys;
}

// The first PC key of a plain key, for "F2, then 7".
std::string firstKey(KeyCode code) {
    const std::string keys = directKeys(plain(code));
    return keys.substr(0, keys.find(", "));
}

}  // namespace

std::span<const KeyboardEntry> keyboardMap() {
    return kMap;
}

const KeyboardEntry* findKeyboardEntry(const PcKey& key) {
    for (const KeyboardEntry& entry : kMap) {
        if (matches(entry.key, key)) return &entry;
    }
    return nullptr;
}

void pressStroke(Calculator& calc, KeyStroke stroke) {
    if (stroke.shift != shift::kNone && calc.shift != stroke.shift) {
        const KeyCode shiftKey = stroke.shift == shift::kOrange ? key::kOrange : key::kPurple;
        calc.pressCommand(IDM_KEY_FIRST + shiftKey);
    }
    calc.pressCommand(IDM_KEY_FIRST + stroke.code);
}

std::string pcKeysOfKey(KeyCode code) {
    std::string lines;
    if (code < 0 || code >= kKeyCount) return lines;
    for (const KeyName& label : keyNames()) {
        if (label.aliasOf != nullptr || label.stroke.code != code) continue;
        std::string keys = directKeys(label.stroke);
        if (keys.empty() && label.stroke.shift != shift::kNone) {
            const KeyCode shiftKey =
                label.stroke.shift == shift::kOrange ? key::kOrange : key::kPurple;
            keys = firstKey(shiftKey) + ", then " + firstKey(code);
        }
        if (keys.empty()) continue;
        if (!lines.empty()) lines += '\n';
        if (code == key::kOrange) {
            lines += "orange shift";
        } else if (code == key::kPurple) {
            lines += "purple shift";
        } else {
            lines += label.name;
        }
        lines += ": " + keys;
    }
    return lines;
}

KeyCode keyAtPoint(const KeyTable& keys, int32_t x, int32_t y) {
    for (KeyCode code = 0; code < kKeyCount; ++code) {
        if (keyRect(keys, code).contains(x, y)) return code;
    }
    return -1;
}

}  // namespace zantor
