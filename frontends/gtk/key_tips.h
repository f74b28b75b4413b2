#pragma once
// Key tips: the PC keys of the key under a resting pointer, in a tooltip. A tip waits for the
// pointer to have moved since the window appeared and since the last press or typed key, so
// it never comes up over a window that is only clicked or typed into.
#include <gtk/gtk.h>

#include "engine/key_table.h"

namespace zantor::gtk {

class KeyTips {
  public:
    // Tips on `area` for the keys of `keys`, which outlive this.
    KeyTips(GtkWidget* area, const KeyTable& keys);
    ~KeyTips();
    KeyTips(const KeyTips&) = delete;
    KeyTips& operator=(const KeyTips&) = delete;

    // The pointer entered or moved to (x, y) (root coordinates).
    void pointerAt(double x, double y, bool entered);
    // A press or a typed key: no tip until the pointer moves on.
    void pause() { moved_ = false; }

  private:
    static gboolean onQuery(GtkWidget*, gint x, gint y, gboolean keyboard, GtkTooltip* tooltip,
                            gpointer self);

    GtkWidget* area_;
    const KeyTable& keys_;
    bool moved_ = false;
    bool placed_ = false;
    double x_ = 0;
    double y_ = 0;
};

}  // namespace zantor::gtk
