#include "frontends/common/keyboard_map.h"

#include <array>

#include "frontends/common/accelerators.h"
#include "pictures/resource_ids.h"

namespace zantor {
namespace {

constexpr KeyStroke plain(KeyCode code) {
    return KeyStroke{ShiftState::kNone, code};
}

// A character typed, however the layout types it.
constexpr KeyboardEntry typed(char32_t c, KeyStroke stroke, const char* name) {
    return KeyboardEntry{PcKey{c}, PcAction::Key, stroke, name};
}
// A letter: on its own for the key it names, with Shift for that key's orange label.
constexpr KeyboardEntry letter(char32_t c, KeyStroke stroke, const char* name) {
    return typed(c, stroke, name);
}
constexpr KeyboardEntry shiftLetter(char32_t c, KeyStroke stroke, const char* name) {
    return KeyboardEntry{PcKey{c, NamedKey::None, true}, PcAction::Key, stroke, name};
}
constexpr KeyboardEntry controlLetter(char32_t c, bool shifted, KeyStroke stroke,
                                      const char* name) {
    return KeyboardEntry{PcKey{c, NamedKey::None, shifted, true}, PcAction::Key, stroke, name};
}
constexpr KeyboardEntry shiftNamed(NamedKey named, KeyStroke stroke, const char* name) {
    return KeyboardEntry{PcKey{0, named, true}, PcAction::Key, stroke, name};
}
constexpr KeyboardEntry command(PcKey pcKey, PcAction action, const char* name) {
    return KeyboardEntry{pcKey, action, KeyStroke{}, name};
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
    typed('^', key::kPower, "^"),
    typed('(', key::kOpenParen, "("),
    typed(')', key::kCloseParen, ")"),
    typed('!', key::kFactorial, "!"),
    typed(U'²', key::kSquare, "²"),
    // A letter for each key with a name, Shift with it for the orange label on the same key.
    letter('n', plain(key::kN), "N"),
    shiftLetter('n', key::kXPYR, "Shift+N"),
    letter('i', plain(key::kIYR), "I"),
    shiftLetter('i', key::kNOM, "Shift+I"),
    letter('v', plain(key::kPV), "V"),
    shiftLetter('v', key::kEFF, "Shift+V"),
    letter('p', plain(key::kPMT), "P"),
    shiftLetter('p', key::kPYR, "Shift+P"),
    letter('f', plain(key::kFV), "F"),
    shiftLetter('f', key::kAMORT, "Shift+F"),
    letter('u', plain(key::kMU), "U"),
    letter('c', plain(key::kCST), "C"),
    shiftLetter('c', key::kIRRYR, "Shift+C"),
    letter('t', plain(key::kPRC), "T"),
    shiftLetter('t', key::kNPV, "Shift+T"),
    letter('m', plain(key::kMAR), "M"),
    shiftLetter('m', key::kBEGEND, "Shift+M"),
    letter('r', plain(key::kRCL), "R"),
    shiftLetter('r', key::kSTO, "Shift+R"),
    letter('k', plain(key::kK), "K"),
    shiftLetter('k', key::kSWAP, "Shift+K"),
    letter('j', plain(key::kCFj), "J"),
    shiftLetter('j', key::kNj, "Shift+J"),
    letter('s', plain(key::kSigmaPlus), "S"),
    shiftLetter('s', key::kSigmaMinus, "Shift+S"),
    // ON alone: OFF closes the window, so it takes two keys, as on the calculator (F2, O).
    letter('o', plain(key::kON), "O"),
    // Letters that name an orange label themselves.
    letter('e', key::kE, "E"),
    shiftLetter('e', key::kExp, "Shift+E"),
    letter('l', key::kLN, "L"),
    letter('d', key::kDISP, "D"),
    letter('b', key::kBEGEND, "B"),
    // The M register on Ctrl, Shift again for the orange labels.
    controlLetter('m', false, plain(key::kToM), "Ctrl+M"),
    controlLetter('m', true, key::kCLSigma, "Ctrl+Shift+M"),
    controlLetter('r', false, plain(key::kRM), "Ctrl+R"),
    controlLetter('r', true, key::kOpenParen, "Ctrl+Shift+R"),
    controlLetter('p', false, plain(key::kMPlus), "Ctrl+P"),
    controlLetter('p', true, key::kCloseParen, "Ctrl+Shift+P"),
    // Shift with an accelerator's key gives its key's orange label.
    shiftNamed(NamedKey::Escape, key::kCALL, "Shift+Esc"),
    shiftNamed(NamedKey::Backspace, key::kRND, "Shift+Backspace"),
    shiftNamed(NamedKey::F5, key::kE, "Shift+F5"),
    shiftNamed(NamedKey::Enter, key::kDISP, "Shift+Enter"),
    // The clipboard, with both the usual keys and the older ones.
    command(PcKey{'c', NamedKey::None, false, true}, PcAction::Copy, "Ctrl+C"),
    command(PcKey{0, NamedKey::Insert, false, true}, PcAction::Copy, "Ctrl+Insert"),
    command(PcKey{'v', NamedKey::None, false, true}, PcAction::Paste, "Ctrl+V"),
    command(PcKey{0, NamedKey::Insert, true, false}, PcAction::Paste, "Shift+Insert"),
    // The tape window, opened and closed.
    command(PcKey{'t', NamedKey::None, false, true}, PcAction::Tape, "Ctrl+T"),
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

// The PC keys that press a label directly: the map's, then the accelerator table's; or only
// the first of them.
std::string directKeys(KeyStroke stroke, bool firstOnly = false) {
    std::string keys;
    const auto add = [&keys, firstOnly](const char* name) {
        if (!keys.empty()) {
            if (firstOnly) return;
            keys += ", ";
        }
        keys += name;
    };
    for (const KeyboardEntry& entry : kMap) {
        if (entry.action == PcAction::Key && entry.stroke == stroke) add(entry.name);
    }
    if (stroke.shift == ShiftState::kNone) {
        for (const Accelerator& a : kAccelerators) {
            if (a.command == IDM_KEY_FIRST + stroke.code) add(a.name);
        }
    }
    return keys;
}

// The first PC key of a plain key, for "F2, then 7".
std::string firstKey(KeyCode code) {
    return directKeys(plain(code), true);
}

}  // namespace

std::span<const KeyboardEntry> keyboardMap() {
    return kMap;
}

const KeyboardEntry* firstEntryOf(PcAction action) {
    for (const KeyboardEntry& entry : kMap) {
        if (entry.action == action) return &entry;
    }
    return nullptr;
}

const KeyboardEntry* keyboardEntryNamed(std::string_view name) {
    for (const KeyboardEntry& entry : kMap) {
        if (name == entry.name) return &entry;
    }
    return nullptr;
}

const KeyboardEntry* findKeyboardEntry(const PcKey& key) {
    for (const KeyboardEntry& entry : kMap) {
        if (matches(entry.key, key)) return &entry;
    }
    return nullptr;
}

void pressStroke(Calculator& calc, KeyStroke stroke) {
    if (stroke.shift != ShiftState::kNone && calc.shift != stroke.shift) {
        const KeyCode shiftKey = stroke.shift == ShiftState::kOrange ? key::kOrange : key::kPurple;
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
        if (keys.empty() && label.stroke.shift != ShiftState::kNone) {
            const KeyCode shiftKey =
                label.stroke.shift == ShiftState::kOrange ? key::kOrange : key::kPurple;
            keys = firstKey(shiftKey);
            keys += ", then ";
            keys += firstKey(code);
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
        lines += ": ";
        lines += keys;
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
