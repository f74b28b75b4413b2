#pragma once
// The program's icon (icon group 107, the bytes of an .ico file) as GDK pictures.
#include <gdk-pixbuf/gdk-pixbuf.h>

#include "pictures/resources.h"

namespace zantor::gtk {

// The icon's square image whose side is closest to `size` (the larger on a tie, the deeper of
// equal sides), scaled to exactly `size` with whole pixels when it differs; none when the
// icon is missing or unreadable. The caller owns the result.
GdkPixbuf* loadIconImage(const ResourceSource& resources, int size);

}  // namespace zantor::gtk
