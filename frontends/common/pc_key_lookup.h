#pragma once
// What a PC key means: the accelerator table has the first turn, the keyboard map beside it
// the second. The one lookup every program asks.
#include <cstdint>

#include "frontends/common/keyboard_map.h"
#include "frontends/common/pc_key_event.h"

namespace zantor {

struct PcKeyMeaning {
    uint16_t command = 0;                  // the accelerator's command, or 0
    const KeyboardEntry* entry = nullptr;  // else the map's entry, or none
};

// The accelerators take no key with Ctrl; Alt must be held for their Alt entries and only
// then. A character entry matches what was typed, whichever keys made it (Shift and / give ?);
// a virtual-key entry matches the key itself, with Shift up, except on the keypad (X and the
// browsers read Shift there as NumLock off). The map reads its named keys by name and every
// other key, the keypad's too, by the character it types; characters below space (what Ctrl
// and Enter type) are no keys of it. On a layout without Latin letters, a key whose character
// means nothing is read once more as the Latin letter on the same key.
PcKeyMeaning lookUpPcKey(const PcKeyEvent& event);

}  // namespace zantor
