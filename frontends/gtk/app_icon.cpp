/*
 * Turns one image of an .ico into a GdkPixbuf of a requested side. singleImageIcon picks the best
 * directory entry and repacks it alone, decodeIconImage runs those bytes through a pixbuf loader,
 * and scaledTo corrects the side if needed. An unreadable icon travels along this path as an empty
 * vector and then a null picture. windowIconList asks iconSides which sides exist and loads each
 * through the same path.
 */
#include "frontends/gtk/app_icon.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "pictures/resource_ids.h"

namespace zantor::gtk {

// Declared outside the unnamed namespace, where the names would get internal linkage and could not
// refer to data defined elsewhere.
extern const uint8_t kApplicationIcon[];
extern const size_t kApplicationIcon_size;

namespace {

constexpr size_t kIconHeader = 6;
constexpr size_t kDirectoryEntry = 16;

// Putting the bytes together one by one reads little-endian values on any host and at any
// alignment.
uint16_t readU16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}
uint32_t readU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
void writeU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

// The sides an .ico holds, smallest first (none when it is unreadable).
std::vector<int> iconSides(ResourceBytes ico) {
    std::vector<int> sides;
    if (ico.size < kIconHeader || readU16(ico.data + 2) != 1) return sides;
    const size_t count = readU16(ico.data + 4);
    // The count is at most 65535, so this product stays near one megabyte and cannot overflow.
    if (ico.size < kIconHeader + count * kDirectoryEntry) return sides;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t side = ico.data[kIconHeader + i * kDirectoryEntry];
        // The side is held in one byte, so 256 is written as 0.
        sides.push_back(side == 0 ? 256 : side);
    }
    // unique drops only neighbouring duplicates, hence the sort: 32, 16, 32 becomes 16, 32.
    std::sort(sides.begin(), sides.end());
    sides.erase(std::unique(sides.begin(), sides.end()), sides.end());
    return sides;
}

// An .ico holding only the chosen image, so the decoder cannot pick another one; an image
// stored as PNG (as the 256-pixel ones are) is given as the PNG file itself.
std::vector<uint8_t> singleImageIcon(ResourceBytes ico, int size) {
    if (ico.size < kIconHeader || readU16(ico.data + 2) != 1) return {};
    const size_t count = readU16(ico.data + 4);
    if (ico.size < kIconHeader + count * kDirectoryEntry) return {};
    const uint8_t* best = nullptr;
    int bestSide = 0, bestDistance = 0, bestBits = 0;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* entry = ico.data + kIconHeader + i * kDirectoryEntry;
        const int side = entry[0] == 0 ? 256 : entry[0];
        const int bits = readU16(entry + 6);
        const uint32_t bytes = readU32(entry + 8);
        const uint32_t offset = readU32(entry + 12);
        // The offset is tested first so that the subtraction cannot wrap; adding offset and bytes
        // instead could overflow 32 bits.
        if (offset > ico.size || bytes > ico.size - offset || bytes == 0) continue;
        const int distance = std::abs(side - size);
        // For size 40, sides 32 and 48 are both 8 away and 48 wins; between two of side 48 the one
        // with more bits wins, and a full tie keeps the earlier entry.
        const bool better = best == nullptr || distance < bestDistance ||
                            (distance == bestDistance && side > bestSide) ||
                            (distance == bestDistance && side == bestSide && bits > bestBits);
        if (better) {
            best = entry;
            bestSide = side;
            bestDistance = distance;
            bestBits = bits;
        }
    }
    if (best == nullptr) return {};
    const uint32_t bytes = readU32(best + 8);
    const uint32_t offset = readU32(best + 12);
    static constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The length test comes first, so the comparison never reads past the image's bytes.
    if (bytes >= sizeof kPngSignature &&
        std::equal(std::begin(kPngSignature), std::end(kPngSignature), ico.data + offset))
        return std::vector<uint8_t>(ico.data + offset, ico.data + offset + bytes);
    std::vector<uint8_t> out(kIconHeader + kDirectoryEntry + bytes);
    out[2] = 1;
    out[4] = 1;
    // The entry's first 12 bytes, up to and including the byte count, still hold; only the offset
    // changes, to 6 + 16 = 22, where the image now starts.
    for (size_t i = 0; i < 12; ++i) out[kIconHeader + i] = best[i];
    writeU32(out.data() + kIconHeader + 12, uint32_t(kIconHeader + kDirectoryEntry));
    for (size_t i = 0; i < bytes; ++i)
        out[kIconHeader + kDirectoryEntry + i] = ico.data[offset + i];
    return out;
}

// The image of an .ico closest to `size`, at its own side; none when it cannot be read.
GdkPixbuf* decodeIconImage(ResourceBytes file, int size) {
    const std::vector<uint8_t> ico = singleImageIcon(file, size);
    if (ico.empty()) return nullptr;
    // A repacked .ico begins with a zero byte, so 0x89 can only mean the PNG case.
    const bool png = ico[0] == 0x89;
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(png ? "png" : "ico", nullptr);
    if (loader == nullptr) return nullptr;
    GdkPixbuf* image = nullptr;
    if (gdk_pixbuf_loader_write(loader, ico.data(), ico.size(), nullptr) &&
        gdk_pixbuf_loader_close(loader, nullptr)) {
        image = gdk_pixbuf_loader_get_pixbuf(loader);
        // The loader owns the picture, so it needs its own reference to outlive the unref below.
        if (image != nullptr) g_object_ref(image);
    } else {
        // GdkPixbuf warns when a loader is released unclosed, so a failed write must still end in
        // a close.
        gdk_pixbuf_loader_close(loader, nullptr);
    }
    g_object_unref(loader);
    return image;
}

// Takes over the caller's reference: it hands back either the same picture or a scaled one after
// releasing the original.
GdkPixbuf* scaledTo(GdkPixbuf* image, int size, GdkInterpType how) {
    if (image == nullptr || gdk_pixbuf_get_width(image) == size) return image;
    GdkPixbuf* scaled = gdk_pixbuf_scale_simple(image, size, size, how);
    g_object_unref(image);
    return scaled;
}

ResourceBytes applicationIcon() {
    return ResourceBytes{kApplicationIcon, kApplicationIcon_size};
}

}  // namespace

GdkPixbuf* loadIconImage(const ResourceSource& resources, int size) {
    return scaledTo(decodeIconImage(resources.find(IDI_ZANTOR, ResourceKind::IconGroup), size),
                    size, GDK_INTERP_NEAREST);
}

GdkPixbuf* loadApplicationIcon(int size) {
    // Drawn for each of its sides: any other is a true reduction, every pixel weighed.
    return scaledTo(decodeIconImage(applicationIcon(), size), size, GDK_INTERP_HYPER);
}

GList* windowIconList() {
    GList* icons = nullptr;
    // iconSides does not check the image data, so a side whose own images are unusable gets the
    // closest usable one, scaled.
    for (int side : iconSides(applicationIcon())) {
        if (GdkPixbuf* icon = loadApplicationIcon(side)) icons = g_list_append(icons, icon);
    }
    return icons;
}

}  // namespace zantor::gtk
