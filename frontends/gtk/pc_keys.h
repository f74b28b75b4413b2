#pragma once
// The PC keyboard: a GDK key event becomes the command of the shared accelerator table.
#include <gdk/gdk.h>

#include <cstdint>

namespace zantor::gtk {

// The command of the accelerator entry that the key `keyval` with modifier `state` matches,
// or 0. Keypad keys count the same with NumLock on or off; Num_Lock, Caps Lock and every key
// without an entry give 0. Alt entries need Alt; the others fire only without Alt and Ctrl.
uint16_t commandForKey(guint keyval, GdkModifierType state);

}  // namespace zantor::gtk
