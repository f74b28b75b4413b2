#pragma once
// Key tips: the PC keys of the key under a resting pointer, in a tooltip. When a tip may show
// and what it says is the program core's (it waits for the pointer to have moved since the
// last press); this puts it in GTK's tooltip.
#include <gtk/gtk.h>

#include "frontends/common/program_core.h"

namespace zantor::gtk {

class KeyTips {
  public:
    // Tips on `area` for the keys of `core`, which outlives this.
    KeyTips(GtkWidget* area, const ProgramCore& core);
    ~KeyTips();
    KeyTips(const KeyTips&) = delete;
    KeyTips& operator=(const KeyTips&) = delete;

  private:
    static gboolean onQuery(GtkWidget*, gint x, gint y, gboolean keyboard, GtkTooltip* tooltip,
                            gpointer self);

    GtkWidget* area_;
    const ProgramCore& core_;
};

}  // namespace zantor::gtk
