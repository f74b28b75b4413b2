// zantor-gtk-icons DIR SIZE...: writes DIR/<SIZE>x<SIZE>/apps/pc-zantor.png for each size,
// from the icon built into the program, for the desktop's icon theme.
#include <glib/gstdio.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "frontends/gtk/app_icon.h"
#include "pictures/resources.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: zantor-gtk-icons DIR SIZE...\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0 || size > 1024) {
            std::fprintf(stderr, "zantor-gtk-icons: bad size %s\n", argv[i]);
            return 2;
        }
        const std::string folder = std::string(argv[1]) + "/" + argv[i] + "x" + argv[i] + "/apps";
        g_mkdir_with_parents(folder.c_str(), 0755);
        const std::string path = folder + "/pc-zantor.png";
        GdkPixbuf* image = zantor::gtk::loadIconImage(zantor::embeddedResources(), size);
        if (image == nullptr) {
            // Without the icon the build goes on; the desktop then shows its generic one.
            std::fprintf(stderr, "zantor-gtk-icons: no icon built in; %s not written\n",
                         path.c_str());
            continue;
        }
        GError* error = nullptr;
        if (!gdk_pixbuf_save(image, path.c_str(), "png", &error, nullptr)) {
            std::fprintf(stderr, "zantor-gtk-icons: %s: %s\n", path.c_str(), error->message);
            g_error_free(error);
            g_object_unref(image);
            return 1;
        }
        g_object_unref(image);
    }
    return 0;
}
