#pragma once
// The program's icon (icon group 107, the bytes of an .ico file, and the large drawing) as
// GDK pictures.
#include <gdk-pixbuf/gdk-pixbuf.h>

#include "pictures/resources.h"

namespace zantor::gtk {

// The icon's square image whose side is closest to `size` (the larger on a tie, the deeper of
// equal sides), scaled to exactly `size` with whole pixels when it differs; none when the
// icon is missing or unreadable. The caller owns the result.
GdkPixbuf* loadIconImage(const ResourceSource& resources, int size);

// The icon's large drawing (256 × 256, built into the program), smoothly scaled to `size`
// when that differs; none when it cannot be read. The caller owns the result.
GdkPixbuf* loadLargeIconImage(int size);

// The window's icon list: the icon's own 16 and 32 pixel drawings, and the large drawing at
// 48 and 256 pixels. The caller frees it with g_list_free_full(list, g_object_unref).
GList* windowIconList(const ResourceSource& resources);

}  // namespace zantor::gtk
