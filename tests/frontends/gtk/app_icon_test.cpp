// The icons' images for the About box, the window and the desktop, chosen by size from the
// built-in icons.
#include "frontends/gtk/app_icon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "pictures/resource_ids.h"

namespace zantor::gtk {
namespace {

class NoResources : public ResourceSource {
  public:
    ResourceBytes find(int, ResourceKind) const override { return {}; }
};

// Gives `bytes` as the icon.
class IconOnly : public ResourceSource {
  public:
    explicit IconOnly(ResourceBytes bytes) : bytes_(bytes) {}
    ResourceBytes find(int id, ResourceKind kind) const override {
        return id == IDI_ZANTOR && kind == ResourceKind::IconGroup ? bytes_ : ResourceBytes{};
    }

  private:
    ResourceBytes bytes_;
};

bool samePixels(GdkPixbuf* a, GdkPixbuf* b) {
    const int height = gdk_pixbuf_get_height(a);
    const int rowBytes = gdk_pixbuf_get_width(a) * gdk_pixbuf_get_n_channels(a);
    for (int y = 0; y < height; ++y) {
        const guchar* rowA = gdk_pixbuf_get_pixels(a) + y * gdk_pixbuf_get_rowstride(a);
        const guchar* rowB = gdk_pixbuf_get_pixels(b) + y * gdk_pixbuf_get_rowstride(b);
        for (int i = 0; i < rowBytes; ++i) {
            if (rowA[i] != rowB[i]) return false;
        }
    }
    return true;
}

TEST(AppIcon, EachSizeComesOutExactlyThatSize) {
    if (!embeddedResources().find(IDI_ZANTOR, ResourceKind::IconGroup)) GTEST_SKIP() << "no icon";
    for (int size : {16, 32, 64, 128}) {
        GdkPixbuf* image = loadIconImage(embeddedResources(), size);
        ASSERT_NE(image, nullptr) << size;
        EXPECT_EQ(gdk_pixbuf_get_width(image), size);
        EXPECT_EQ(gdk_pixbuf_get_height(image), size);
        g_object_unref(image);
    }
}

// The small size is the icon's own 16 × 16 drawing, not the large one shrunk; larger sizes
// are the 32 × 32 drawing in whole pixels.
TEST(AppIcon, TakesTheClosestDrawingAndScalesItCrisply) {
    if (!embeddedResources().find(IDI_ZANTOR, ResourceKind::IconGroup)) GTEST_SKIP() << "no icon";
    GdkPixbuf* small = loadIconImage(embeddedResources(), 16);
    GdkPixbuf* large = loadIconImage(embeddedResources(), 32);
    GdkPixbuf* doubled = loadIconImage(embeddedResources(), 64);
    ASSERT_TRUE(small && large && doubled);
    GdkPixbuf* shrunk = gdk_pixbuf_scale_simple(large, 16, 16, GDK_INTERP_NEAREST);
    GdkPixbuf* grown = gdk_pixbuf_scale_simple(large, 64, 64, GDK_INTERP_NEAREST);
    EXPECT_FALSE(samePixels(small, shrunk));
    EXPECT_TRUE(samePixels(doubled, grown));
    for (GdkPixbuf* p : {small, large, doubled, shrunk, grown}) g_object_unref(p);
}

// The window's list: the application's icon at each side it is drawn for, and each the very
// drawing the desktop's icon theme installs, so the window, the panel and the menus show one
// icon.
TEST(AppIcon, TheWindowListIsTheApplicationIconAtEverySide) {
    GList* icons = windowIconList();
    std::vector<int> sides;
    for (GList* i = icons; i != nullptr; i = i->next) {
        auto* image = static_cast<GdkPixbuf*>(i->data);
        EXPECT_EQ(gdk_pixbuf_get_width(image), gdk_pixbuf_get_height(image));
        EXPECT_TRUE(gdk_pixbuf_get_has_alpha(image));
        sides.push_back(gdk_pixbuf_get_width(image));
    }
    EXPECT_EQ(sides, (std::vector<int>{16, 20, 24, 32, 40, 48, 64, 256}));
    const auto assets = std::filesystem::path(__FILE__).parent_path() / "../../../assets";
    for (const auto& [side, file] :
         {std::pair{16, "icons/pc-zantor-16.png"}, std::pair{32, "icons/pc-zantor-32.png"},
          std::pair{48, "icons/pc-zantor-48.png"}, std::pair{64, "icons/pc-zantor-64.png"},
          std::pair{256, "pc-zantor-256.png"}}) {
        GdkPixbuf* drawn = gdk_pixbuf_new_from_file((assets / file).c_str(), nullptr);
        ASSERT_NE(drawn, nullptr) << file;
        const auto at = std::find(sides.begin(), sides.end(), side) - sides.begin();
        auto* image = static_cast<GdkPixbuf*>(g_list_nth_data(icons, guint(at)));
        ASSERT_NE(image, nullptr) << side;
        EXPECT_TRUE(gdk_pixbuf_get_n_channels(image) == gdk_pixbuf_get_n_channels(drawn) &&
                    samePixels(image, drawn))
            << file;
        g_object_unref(drawn);
    }
    g_list_free_full(icons, g_object_unref);
}

// A side it is not drawn for is the nearest drawing reduced, not a blank or a failure.
TEST(AppIcon, ApplicationIconAtAnySide) {
    for (int size : {12, 16, 22, 100, 256, 512}) {
        GdkPixbuf* image = loadApplicationIcon(size);
        ASSERT_NE(image, nullptr) << size;
        EXPECT_EQ(gdk_pixbuf_get_width(image), size);
        EXPECT_EQ(gdk_pixbuf_get_height(image), size);
        g_object_unref(image);
    }
}

TEST(AppIcon, NoneWithoutAReadableIcon) {
    EXPECT_EQ(loadIconImage(NoResources(), 32), nullptr);
    const uint8_t truncated[] = {0, 0, 1, 0, 2, 0, 32, 32, 16, 0};  // directory cut short
    EXPECT_EQ(loadIconImage(IconOnly(ResourceBytes{truncated, sizeof truncated}), 32), nullptr);
    // One entry whose image lies past the end of the bytes.
    const uint8_t pastTheEnd[] = {0, 0, 1, 0,    1,    0, 32, 32, 16, 0, 1,
                                  0, 4, 0, 0x28, 0x01, 0, 0,  22, 0,  0, 0};
    EXPECT_EQ(loadIconImage(IconOnly(ResourceBytes{pastTheEnd, sizeof pastTheEnd}), 32), nullptr);
}

}  // namespace
}  // namespace zantor::gtk
