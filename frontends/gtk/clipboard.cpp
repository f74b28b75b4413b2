#include "frontends/gtk/clipboard.h"

#include <array>
#include <cstddef>
#include <new>

namespace zantor::gtk {
namespace {

// The text targets asked for, best first: UTF-8, then Latin-1. (gtk_clipboard_request_text
// would hand over a C string, cut at the first NUL.)
constexpr const char* kTargets[] = {"UTF8_STRING", "STRING"};
constexpr size_t kTargetCount = sizeof kTargets / sizeof kTargets[0];
// Longer texts are no number the paste takes; they are passed on as they are, to be refused.
constexpr size_t kLongestConverted = 256;

struct TextRequest {
    GtkWidget* owner;
    ClipboardTextDone done;
    size_t target = 0;
};

void ask(GtkClipboard* clipboard, TextRequest* request);

void finish(TextRequest* request, std::optional<std::string_view> text) {
    request->done(request->owner, text);
    g_object_unref(request->owner);
    delete request;
}

void onContents(GtkClipboard* clipboard, GtkSelectionData* data, gpointer pointer) {
    auto* request = static_cast<TextRequest*>(pointer);
    const gint length = data != nullptr ? gtk_selection_data_get_length(data) : -1;
    if (length < 0) {
        if (++request->target < kTargetCount) {
            ask(clipboard, request);
        } else {
            finish(request, std::nullopt);
        }
        return;
    }
    const auto* bytes = reinterpret_cast<const char*>(gtk_selection_data_get_data(data));
    const std::string_view text(bytes != nullptr ? bytes : "", bytes != nullptr ? length : 0);
    if (request->target == 0 || text.size() > kLongestConverted) {
        finish(request, text);
        return;
    }
    // Latin-1 to UTF-8: a byte from 0x80 on is two bytes.
    std::array<char, 2 * kLongestConverted> utf8{};
    size_t size = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8[size++] = c;
        } else {
            utf8[size++] = static_cast<char>(0xC0 | byte >> 6);
            utf8[size++] = static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    finish(request, std::string_view(utf8.data(), size));
}

void ask(GtkClipboard* clipboard, TextRequest* request) {
    gtk_clipboard_request_contents(
        clipboard, gdk_atom_intern_static_string(kTargets[request->target]), onContents, request);
}

}  // namespace

void copyToClipboard(GtkWidget* owner, std::string_view text) {
    if (text.empty()) return;
    GtkClipboard* clipboard = gtk_widget_get_clipboard(owner, GDK_SELECTION_CLIPBOARD);
    gtk_clipboard_set_text(clipboard, text.data(), static_cast<gint>(text.size()));
}

void requestClipboardText(GtkWidget* owner, ClipboardTextDone done) {
    auto* request = new (std::nothrow) TextRequest{owner, done};
    if (request == nullptr) {
        done(owner, std::nullopt);
        return;
    }
    // The text may come after the window has gone; the reference keeps the widget's memory,
    // and `done` finds out whether it still serves a window.
    g_object_ref(owner);
    ask(gtk_widget_get_clipboard(owner, GDK_SELECTION_CLIPBOARD), request);
}

}  // namespace zantor::gtk
