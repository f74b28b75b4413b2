#pragma once
// The About box and the licence viewer: modal dialogs owned by the main window. OK, Enter,
// Escape, the close box and the window manager's close (Alt+F4) all close them, each as OK
// does. While one is open the main window takes no input, but its timer keeps running.
#include <gtk/gtk.h>

#include <string_view>

#include "pictures/resources.h"

namespace zantor::gtk {

// Both return the dialog's result: 1 when closed (every way closes as OK). The licence viewer gives
// -1 at once, without showing anything, when the licence text is missing. `owner` may be destroyed
// while a dialog is open; the dialog then goes with it and 0 is returned.
int runAboutDialog(GtkWindow* owner, const ResourceSource& resources);
int runLicenceViewer(GtkWindow* owner, const ResourceSource& resources);

// A dialog as built, not yet shown: its window and its OK button.
struct DialogParts {
    GtkWidget* window;
    GtkWidget* ok;
};
// The About box with every text it opens with; the caller owns the window
// (gtk_widget_destroy) or runs it.
DialogParts buildAboutDialog(GtkWindow* owner, const ResourceSource& resources);

// An error box with its title, its text and OK, run until it is closed; `owner` may be null
// (before the window exists).
void runMessageBox(GtkWindow* owner, std::string_view title, std::string_view text);
// The same box shown over `owner` and run by the main loop: the caller returns at once, and
// the box goes with its OK or with its owner.
void showMessageBox(GtkWindow* owner, std::string_view title, std::string_view text);

// Brings the open dialog, if one is, to the front with the keyboard. Called after the main
// window was brought forward, so that a modal dialog is not left hidden behind the window it
// locks.
void presentOpenDialog(guint32 time);

}  // namespace zantor::gtk
