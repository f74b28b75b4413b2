#include "frontends/gtk/clipboard.h"

#include <new>

namespace zantor::gtk {
namespace {

struct TextRequest {
    GtkWidget* owner;
    ClipboardTextDone done;
};

void onText(GtkClipboard*, const gchar* text, gpointer data) {
    auto* request = static_cast<TextRequest*>(data);
    request->done(request->owner, text);
    g_object_unref(request->owner);
    delete request;
}

}  // namespace

void copyToClipboard(GtkWidget* owner, std::string_view text) {
    if (text.empty()) return;
    GtkClipboard* clipboard = gtk_widget_get_clipboard(owner, GDK_SELECTION_CLIPBOARD);
    gtk_clipboard_set_text(clipboard, text.data(), static_cast<gint>(text.size()));
}

void requestClipboardText(GtkWidget* owner, ClipboardTextDone done) {
    auto* request = new (std::nothrow) TextRequest{owner, done};
    if (request == nullptr) return;
    // The text may come after the window has gone; the reference keeps the widget's memory,
    // and `done` finds out whether it still serves a window.
    g_object_ref(owner);
    GtkClipboard* clipboard = gtk_widget_get_clipboard(owner, GDK_SELECTION_CLIPBOARD);
    gtk_clipboard_request_text(clipboard, onText, request);
}

}  // namespace zantor::gtk
