#pragma once
// The desktop's clipboard (the CLIPBOARD selection) for the displayed number.
#include <gtk/gtk.h>

#include <optional>
#include <string_view>

namespace zantor::gtk {

// Puts the text on the clipboard of `owner`'s display; an empty text leaves it as it was.
void copyToClipboard(GtkWidget* owner, std::string_view text);

// Asks the clipboard for its text and hands it to `done` when it arrives, with `owner` kept
// alive meanwhile. The text comes whole, with its length: a NUL inside it stays there for the
// parser to see. `done` gets nothing for a clipboard without text.
using ClipboardTextDone = void (*)(GtkWidget* owner, std::optional<std::string_view> text);
void requestClipboardText(GtkWidget* owner, ClipboardTextDone done);

}  // namespace zantor::gtk
