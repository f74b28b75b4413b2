#pragma once
// The PC keyboard as X reports it, turned into the core's PC-key event.
#include <gdk/gdk.h>

#include <optional>

#include "frontends/common/pc_key_event.h"

namespace zantor::gtk {

// The key `keyval` with modifier `state` as the core reads it: the keypad's keys (with NumLock
// on or off) and the keys the accelerators and the map name, by name; every key by the
// character it types. `latin` is the Latin letter on the same key (latinLetterOf), or 0. None
// while the Super key is held: those keys are the desktop's.
std::optional<PcKeyEvent> pcKeyEventOf(guint keyval, GdkModifierType state, guint latin = 0);

// On a layout that types no Latin letters (Cyrillic, Greek …) the letters of the accelerators
// and the map are read where the PC reads them too: from the Latin layout's letter on the same
// key. Of the layouts' entries for the pressed key (`entries` and `keyvals`, `count` of them,
// as gdk_keymap_get_entries_for_keycode gives them), the ASCII letter at the level `keyval`
// was typed at, or 0 when `keyval` is ASCII itself or no layout has a letter there.
guint latinLetterOf(guint keyval, const GdkKeymapKey* entries, const guint* keyvals, int count);

}  // namespace zantor::gtk
