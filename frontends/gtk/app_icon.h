#pragma once
// The program's icons as GDK pictures: the reference's icon group 107 (the bytes of an .ico
// file, shown by the About box), and the application's icon, one drawing at every size, built
// into the program (the Win32 exe carries the same file as its first icon group).
#include <gdk-pixbuf/gdk-pixbuf.h>

#include "pictures/resources.h"

namespace zantor::gtk {

// Icon group 107's square image whose side is closest to `size` (the larger on a tie, the
// deeper of equal sides), scaled to exactly `size` with whole pixels when it differs; none
// when the icon is missing or unreadable. The caller owns the result.
GdkPixbuf* loadIconImage(const ResourceSource& resources, int size);

// The application's icon drawn for the side closest to `size` (the larger on a tie), smoothly
// scaled to exactly `size` when no drawing has that side; none when it cannot be read. The
// caller owns the result.
GdkPixbuf* loadApplicationIcon(int size);

// The window's icon list: every drawing of the application's icon, 16 to 256 pixels, so a
// panel showing it small gets the small one and a dock or Alt+Tab a large one. The caller
// frees it with g_list_free_full(list, g_object_unref).
GList* windowIconList();

}  // namespace zantor::gtk
