#pragma once
// A key's accessible object: a push button (a toggle button for the two shift keys) named by
// its labels in words, described by its PC keys, placed on its key rectangle, whose action
// presses it; focusable, and focused while the core's keyboard focus is on it.
#include <gtk/gtk.h>

#include "engine/key_labels.h"

namespace zantor::gtk {

// A new key object, child `index` of the face.
AtkObject* newKeyAccessible(AtkObject* face, KeyCode code, int index);

// The key has the keyboard focus (or no longer): tells a reader when that changed, and again
// when `retell` (the window has just become active).
void setKeyFocused(AtkObject* key, bool focused, bool retell);

// The shift keys' checked state follows the machine's shift; tells a reader when it changed.
void updateKeyState(AtkObject* key);

}  // namespace zantor::gtk
