#pragma once
// The PC keys beside the accelerator table: every key and label of the face from a keyboard
// without a keypad, and the clipboard's keys. One table, read by every front end; the
// accelerator table keeps its own keys and has the first turn.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/calculator.h"
#include "engine/key_names.h"
#include "frontends/common/pc_key_event.h"

namespace zantor {

// One key of the map: the character it types, or a named key (of those the map uses: Enter,
// Escape, Backspace, Insert, F5), and the modifiers held.
struct PcKey {
    char32_t character = 0;
    NamedKey named = NamedKey::None;
    bool shift = false;
    bool control = false;
    bool alt = false;
};

enum class PcAction : uint8_t { Key, Copy, Paste, Tape };

struct KeyboardEntry {
    PcKey key;  // a letter in lower case
    PcAction action = PcAction::Key;
    KeyStroke stroke;  // the label it presses, for PcAction::Key
    const char* name;  // the PC key as the key tips and the README write it
};

std::span<const KeyboardEntry> keyboardMap();

// The first entry of the map for `action` (Ctrl+C for Copy): the PC key a menu shows.
const KeyboardEntry* firstEntryOf(PcAction action);
// The entry whose name is `name` ("Ctrl+T"), or nullptr.
const KeyboardEntry* keyboardEntryNamed(std::string_view name);

// The entry a PC key presses, or nullptr. A typed character other than a letter counts
// whatever Shift it took to type it, so the layout decides; a letter counts the Shift key
// (never Caps Lock), and Ctrl and Alt always count. No entry takes Alt.
const KeyboardEntry* findKeyboardEntry(const PcKey& key);

// Presses a label as typed keys are pressed: its shift key first unless that shift is already
// on, then the key. A plain label presses the key alone, so a shift typed before it applies.
void pressStroke(Calculator& calc, KeyStroke stroke);

// The PC keys of one calculator key, a line per label ("PV: V", "EFF%: Shift+V",
// "x̄,ȳ: F2, then 7"), in UTF-8: what the key tip shows. Empty for a code that is no key.
std::string pcKeysOfKey(KeyCode code);

// The key whose rectangle holds the face point (x, y), or -1.
KeyCode keyAtPoint(const KeyTable& keys, int32_t x, int32_t y);

}  // namespace zantor
