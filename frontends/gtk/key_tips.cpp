/*
 * Answers GTK's tooltip queries on the face with the tip the core gives for the key at that point.
 */
#include "frontends/gtk/key_tips.h"

namespace zantor::gtk {

KeyTips::KeyTips(GtkWidget* area, const ProgramCore& core) : area_(area), core_(core) {
    gtk_widget_add_events(area, GDK_POINTER_MOTION_MASK | GDK_ENTER_NOTIFY_MASK);
    gtk_widget_set_has_tooltip(area, TRUE);
    g_signal_connect(area, "query-tooltip", G_CALLBACK(onQuery), this);
}

KeyTips::~KeyTips() {
    // The handler carries this object as its data, so it must go first, while the widget still
    // exists.
    g_signal_handlers_disconnect_by_data(area_, this);
}

gboolean KeyTips::onQuery(GtkWidget*, gint x, gint y, gboolean keyboard, GtkTooltip* tooltip,
                          gpointer data) {
    auto* self = static_cast<KeyTips*>(data);
    // A query from the keyboard has no pointer position to find a key by.
    if (keyboard) return FALSE;
    const auto tip = self->core_.keyTipAt(x, y);
    if (!tip) return FALSE;
    gtk_tooltip_set_text(tooltip, tip->text.c_str());
    // Asked again once the pointer leaves the key.
    const GdkRectangle area{tip->area.left, tip->area.top, tip->area.width(), tip->area.height()};
    gtk_tooltip_set_tip_area(tooltip, &area);
    return TRUE;
}

}  // namespace zantor::gtk
