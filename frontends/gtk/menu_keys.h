#pragma once
// A menu item's PC key, shown at its right as GTK writes keys ("Ctrl+C").
#include <gtk/gtk.h>

namespace zantor::gtk {

// `pcKey` is the keyboard map's name of the key (ProgramMenuItem::pcKey); null, a name the
// map does not have, or a named key shows nothing.
void showPcKey(GtkWidget* menuItem, const char* pcKey);

}  // namespace zantor::gtk
