// The icon's images for the window and the desktop, chosen by size from the built-in icon.
#include "frontends/gtk/app_icon.h"

#include <gtest/gtest.h>

#include <filesystem>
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

// The window's list: the icon's two drawings, then the 256-pixel drawing as the assets hold
// it and reduced to 48 pixels, so docks and Alt+Tab need not enlarge a 32-pixel picture.
TEST(AppIcon, TheWindowListCarriesTheLargeDrawingToo) {
    if (!embeddedResources().find(IDI_ZANTOR, ResourceKind::IconGroup)) GTEST_SKIP() << "no icon";
    GList* icons = windowIconList(embeddedResources());
    std::vector<int> sides;
    for (GList* i = icons; i != nullptr; i = i->next) {
        auto* image = static_cast<GdkPixbuf*>(i->data);
        EXPECT_EQ(gdk_pixbuf_get_width(image), gdk_pixbuf_get_height(image));
        sides.push_back(gdk_pixbuf_get_width(image));
    }
    EXPECT_EQ(sides, (std::vector<int>{16, 32, 48, 256}));
    const auto asset =
        std::filesystem::path(__FILE__).parent_path() / "../../../assets/pc-zantor-256.png";
    GdkPixbuf* drawn = gdk_pixbuf_new_from_file(asset.c_str(), nullptr);
    ASSERT_NE(drawn, nullptr);
    auto* large = static_cast<GdkPixbuf*>(g_list_nth_data(icons, 3));
    EXPECT_TRUE(gdk_pixbuf_get_n_channels(large) == gdk_pixbuf_get_n_channels(drawn) &&
                samePixels(large, drawn));
    g_object_unref(drawn);
    g_list_free_full(icons, g_object_unref);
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
