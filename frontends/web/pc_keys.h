#pragma once
// The PC keys in a page: a KeyboardEvent's code and key turned into the command the shared
// accelerator table gives them, or else into the keyboard map's entry beside it.
#include <cstdint>

#include "frontends/common/keyboard_map.h"

namespace zantor::web {

// `code` is KeyboardEvent.code ("Numpad1", "F2"), which names the key's place whatever the
// layout; `key` is KeyboardEvent.key, the character typed ("/", "?", "l"). 0 when the key
// has no command.
uint16_t commandForKey(const char* code, const char* key, bool alt, bool control, bool shifted);

// The keyboard map's entry for a key that has no command, or nullptr: the main Enter, Esc,
// Backspace, Insert and F5 by `code`, every other key by the one character `key` types.
const KeyboardEntry* keyboardEntryForKey(const char* code, const char* key, bool alt, bool control,
                                         bool shifted);

}  // namespace zantor::web
