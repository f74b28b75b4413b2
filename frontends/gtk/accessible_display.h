#pragma once
// The display's accessible object: a status bar whose name and text are the spoken display.
#include <gtk/gtk.h>

#include <string_view>

namespace zantor::gtk {

// A new display object, child 0 of the face.
AtkObject* newDisplayAccessible(AtkObject* face);

// Takes a new spoken display. When it differs from the old one, the object tells a screen
// reader: the text changes (removed, then inserted), the name changes, and an announcement
// goes out where ATK has one.
void setDisplayText(AtkObject* display, std::string_view text);

// The display has the focus while the window has it; focused is told again each time.
void setDisplayFocused(AtkObject* display, bool focused);

}  // namespace zantor::gtk
