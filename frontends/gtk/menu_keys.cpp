#include "frontends/gtk/menu_keys.h"

#include "frontends/common/keyboard_map.h"

namespace zantor::gtk {

void showPcKey(GtkWidget* menuItem, const char* pcKey) {
    const KeyboardEntry* entry = pcKey != nullptr ? keyboardEntryNamed(pcKey) : nullptr;
    GtkWidget* label = gtk_bin_get_child(GTK_BIN(menuItem));
    if (entry == nullptr || entry->key.named != NamedKey::None || !GTK_IS_ACCEL_LABEL(label))
        return;
    // The map keeps letters in lower case, as GDK's key values for them are.
    const guint keyval = gdk_unicode_to_keyval(static_cast<guint32>(entry->key.character));
    guint modifiers = 0;
    if (entry->key.control) modifiers |= GDK_CONTROL_MASK;
    if (entry->key.shift) modifiers |= GDK_SHIFT_MASK;
    if (entry->key.alt) modifiers |= GDK_MOD1_MASK;
    gtk_accel_label_set_accel(GTK_ACCEL_LABEL(label), keyval,
                              static_cast<GdkModifierType>(modifiers));
}

}  // namespace zantor::gtk
