#pragma once
// The PC keyboard: a GDK key event becomes the command of the shared accelerator table.
#include <gdk/gdk.h>

#include <cstdint>
#include <optional>

#include "frontends/common/keyboard_map.h"

namespace zantor::gtk {

// The command of the accelerator entry that the key `keyval` with modifier `state` matches,
// or 0. Keypad keys count the same with NumLock on or off; Num_Lock, Caps Lock and every key
// without an entry give 0. Alt entries need Alt; the others fire only without Alt and Ctrl.
uint16_t commandForKey(guint keyval, GdkModifierType state);

// The key as the keyboard map names it: the main Enter, Esc, Backspace, Insert and F5 by name,
// any other key by the character it types (the keypad's too: the accelerators have had their
// turn). None for a key that types nothing, and while the Super key is held: the desktop's.
std::optional<PcKey> pcKeyOf(guint keyval, GdkModifierType state);

// On a layout that types no Latin letters (Cyrillic, Greek …) the letters of the accelerators
// and the map are read where the PC reads them too: from the Latin layout's letter on the same
// key. Of the layouts' entries for the pressed key (`entries` and `keyvals`, `count` of them,
// as gdk_keymap_get_entries_for_keycode gives them), the ASCII letter at the level `keyval`
// was typed at, or 0 when `keyval` is ASCII itself or no layout has a letter there.
guint latinLetterOf(guint keyval, const GdkKeymapKey* entries, const guint* keyvals, int count);

}  // namespace zantor::gtk
