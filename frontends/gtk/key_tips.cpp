#include "frontends/gtk/key_tips.h"

#include <string>

#include "frontends/common/keyboard_map.h"

namespace zantor::gtk {

KeyTips::KeyTips(GtkWidget* area, const KeyTable& keys) : area_(area), keys_(keys) {
    gtk_widget_add_events(area, GDK_POINTER_MOTION_MASK | GDK_ENTER_NOTIFY_MASK);
    gtk_widget_set_has_tooltip(area, TRUE);
    g_signal_connect(area, "query-tooltip", G_CALLBACK(onQuery), this);
}

KeyTips::~KeyTips() {
    g_signal_handlers_disconnect_by_data(area_, this);
}

void KeyTips::pointerAt(double x, double y, bool entered) {
    // GDK also reports motions where the pointer already was (a grab ending, the window
    // appearing under it); only a change of place is a user moving it.
    if (!entered && placed_ && (x != x_ || y != y_)) moved_ = true;
    placed_ = true;
    x_ = x;
    y_ = y;
}

gboolean KeyTips::onQuery(GtkWidget*, gint x, gint y, gboolean keyboard, GtkTooltip* tooltip,
                          gpointer data) {
    auto* self = static_cast<KeyTips*>(data);
    if (keyboard || !self->moved_) return FALSE;
    const KeyCode code = keyAtPoint(self->keys_, x, y);
    if (code < 0) return FALSE;
    const std::string text = pcKeysOfKey(code);
    gtk_tooltip_set_text(tooltip, text.c_str());
    // Asked again once the pointer leaves the key.
    const Rect r = keyRect(self->keys_, code);
    const GdkRectangle area{r.left, r.top, r.width(), r.height()};
    gtk_tooltip_set_tip_area(tooltip, &area);
    return TRUE;
}

}  // namespace zantor::gtk
