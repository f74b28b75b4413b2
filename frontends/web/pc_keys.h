#pragma once
// The PC keys in a page: a KeyboardEvent's code and key turned into the core's PC-key event.
#include "frontends/common/pc_key_event.h"

namespace zantor::web {

// `code` is KeyboardEvent.code ("Numpad1", "KeyL"), which names the key's place whatever the
// layout: the keypad's keys and the keys the accelerators and the map name are read from it,
// and so is the Latin letter of a letter key. `key` is KeyboardEvent.key: the character typed
// when it holds exactly one ("/", "?", "l", "т"), none for a key name ("Shift", "Dead").
PcKeyEvent pcKeyEventOf(const char* code, const char* key, bool alt, bool control, bool shifted);

}  // namespace zantor::web
