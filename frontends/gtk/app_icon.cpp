/*
 * Turns the program's icon into GDK pictures from two sources: the icon resource for small sizes
 * and an embedded PNG for large ones. For the resource, the best fitting image is first cut out
 * into a one-image .ico in memory, which the GDK loader then decodes and which is scaled if its
 * width is still wrong. windowIconList combines both sources and leaves out a size that fails to
 * load.
 */
#include "frontends/gtk/app_icon.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "pictures/resource_ids.h"

namespace zantor::gtk {

// Without extern, a const array at namespace scope would be private to its own source file and
// could not be linked from here.
extern const uint8_t kLargeIconPng[];
extern const size_t kLargeIconPng_size;

namespace {

constexpr int kLargeIconSide = 256;

// An .ico starts with a 6-byte header, followed by one 16-byte directory entry for each image.
constexpr size_t kIconHeader = 6;
constexpr size_t kDirectoryEntry = 16;

uint16_t readU16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}
// Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would be
// shifted into the sign bit.
uint32_t readU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
void writeU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

// An .ico holding only the chosen image, so the decoder cannot pick another one.
std::vector<uint8_t> singleImageIcon(ResourceBytes ico, int size) {
    // The word at offset 2 is the file type, and 1 means an icon.
    if (ico.size < kIconHeader || readU16(ico.data + 2) != 1) return {};
    const size_t count = readU16(ico.data + 4);
    if (ico.size < kIconHeader + count * kDirectoryEntry) return {};
    const uint8_t* best = nullptr;
    int bestSide = 0, bestDistance = 0, bestBits = 0;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* entry = ico.data + kIconHeader + i * kDirectoryEntry;
        // The width is a single byte, in which 0 stands for 256.
        const int side = entry[0] == 0 ? 256 : entry[0];
        const int bits = readU16(entry + 6);
        const uint32_t bytes = readU32(entry + 8);
        const uint32_t offset = readU32(entry + 12);
        // Comparing with ico.size - offset avoids the sum offset + bytes, which could wrap in 32
        // bits. A bad entry is skipped and the others still compete.
        if (offset > ico.size || bytes > ico.size - offset || bytes == 0) continue;
        const int distance = std::abs(side - size);
        // For size 32 with sides 16 and 48, both distances are 16 and the larger 48 wins.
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
    std::vector<uint8_t> out(kIconHeader + kDirectoryEntry + bytes);
    out[2] = 1;
    out[4] = 1;
    // The entry's first 12 bytes describe the image and stay as they are. The last 4 are its
    // offset, which becomes 22, right after the header and the single entry.
    for (size_t i = 0; i < 12; ++i) out[kIconHeader + i] = best[i];
    writeU32(out.data() + kIconHeader + 12, uint32_t(kIconHeader + kDirectoryEntry));
    for (size_t i = 0; i < bytes; ++i)
        out[kIconHeader + kDirectoryEntry + i] = ico.data[offset + i];
    return out;
}

}  // namespace

GdkPixbuf* loadIconImage(const ResourceSource& resources, int size) {
    const std::vector<uint8_t> ico =
        singleImageIcon(resources.find(IDI_ZANTOR, ResourceKind::IconGroup), size);
    if (ico.empty()) return nullptr;
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("ico", nullptr);
    if (loader == nullptr) return nullptr;
    GdkPixbuf* image = nullptr;
    if (gdk_pixbuf_loader_write(loader, ico.data(), ico.size(), nullptr) &&
        gdk_pixbuf_loader_close(loader, nullptr)) {
        image = gdk_pixbuf_loader_get_pixbuf(loader);
        // The loader owns the picture it returns, so a reference of our own must be taken before
        // the loader is released.
        if (image != nullptr) g_object_ref(image);
    } else {
        // A loader has to be closed before its last reference goes, also after a failed write.
        gdk_pixbuf_loader_close(loader, nullptr);
    }
    g_object_unref(loader);
    if (image != nullptr && gdk_pixbuf_get_width(image) != size) {
        GdkPixbuf* scaled = gdk_pixbuf_scale_simple(image, size, size, GDK_INTERP_NEAREST);
        g_object_unref(image);
        image = scaled;
    }
    return image;
}

GdkPixbuf* loadLargeIconImage(int size) {
    // No free function is passed, because the bytes are a constant array.
    GInputStream* stream =
        g_memory_input_stream_new_from_data(kLargeIconPng, kLargeIconPng_size, nullptr);
    GdkPixbuf* image = gdk_pixbuf_new_from_stream(stream, nullptr, nullptr);
    g_object_unref(stream);
    if (image == nullptr || size == kLargeIconSide) return image;
    // Drawn for 256 pixels: smaller sides are a true reduction, every pixel weighed.
    GdkPixbuf* scaled = gdk_pixbuf_scale_simple(image, size, size, GDK_INTERP_HYPER);
    g_object_unref(image);
    return scaled;
}

GList* windowIconList(const ResourceSource& resources) {
    GList* icons = nullptr;
    for (int size : {16, 32}) {
        if (GdkPixbuf* icon = loadIconImage(resources, size)) icons = g_list_append(icons, icon);
    }
    for (int size : {48, kLargeIconSide}) {
        if (GdkPixbuf* icon = loadLargeIconImage(size)) icons = g_list_append(icons, icon);
    }
    return icons;
}

}  // namespace zantor::gtk
