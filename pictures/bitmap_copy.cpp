/*
 * Holds a bitmap's bytes under a single owner and reads its header and colour table from them. A
 * resource is found, copied to the heap by fromBytes, and then queried through the header
 * accessors, which colorCount and makePalette build on. Missing input or failed allocation yields
 * an empty copy, which reads as zeros and gives an empty palette.
 */
#include "pictures/bitmap_copy.h"

#include <cstring>
#include <new>

namespace zantor {
namespace {

// Joins the bytes lowest first, so neither the host's byte order nor alignment matters: 28 00 00
// 00 in hex reads as 40.
uint32_t readU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t readU16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}

void releaseHeap(uint8_t* bytes) {
    delete[] bytes;
}

constexpr size_t kHeaderBytes = 40;

}  // namespace

// Takes ownership of bytes; reset later passes them to release, or leaves them unfreed if release
// is null.
BitmapCopy::BitmapCopy(uint8_t* bytes, size_t size, Releaser release)
    : bytes_(bytes), size_(bytes ? size : 0), release_(release) {}

BitmapCopy::BitmapCopy(BitmapCopy&& other) noexcept
    : bytes_(other.bytes_), size_(other.size_), release_(other.release_) {
    // The source is emptied so that its destructor does not release the same bytes again.
    other.bytes_ = nullptr;
    other.size_ = 0;
    other.release_ = nullptr;
}

BitmapCopy& BitmapCopy::operator=(BitmapCopy&& other) noexcept {
    // Without this test, self-assignment would release the bytes and then lose them.
    if (this != &other) {
        reset();
        bytes_ = other.bytes_;
        size_ = other.size_;
        release_ = other.release_;
        other.bytes_ = nullptr;
        other.size_ = 0;
        other.release_ = nullptr;
    }
    return *this;
}

BitmapCopy BitmapCopy::fromBytes(const uint8_t* bytes, size_t size) {
    if (bytes == nullptr || size == 0) return {};
    auto* copy = new (std::nothrow) uint8_t[size]();
    if (copy == nullptr) return {};
    std::memcpy(copy, bytes, size);
    return BitmapCopy(copy, size, releaseHeap);
}

void BitmapCopy::reset() {
    if (bytes_ != nullptr && release_ != nullptr) release_(bytes_);
    bytes_ = nullptr;
    size_ = 0;
    release_ = nullptr;
}

uint32_t BitmapCopy::headerSize() const {
    return size_ >= kHeaderBytes ? readU32(bytes_) : 0;
}
int32_t BitmapCopy::width() const {
    return size_ >= kHeaderBytes ? static_cast<int32_t>(readU32(bytes_ + 4)) : 0;
}
int32_t BitmapCopy::height() const {
    return size_ >= kHeaderBytes ? static_cast<int32_t>(readU32(bytes_ + 8)) : 0;
}
uint16_t BitmapCopy::bitCount() const {
    return size_ >= kHeaderBytes ? readU16(bytes_ + 14) : 0;
}
uint32_t BitmapCopy::clrUsed() const {
    return size_ >= kHeaderBytes ? readU32(bytes_ + 32) : 0;
}

uint16_t colorCount(const BitmapCopy& copy) {
    if (!copy) return 0;
    // A count in the header wins over the bit depth, so an 8-bit bitmap declaring 16 colours has
    // 16 entries, not 256.
    if (uint32_t used = copy.clrUsed(); used != 0) return static_cast<uint16_t>(used);
    switch (copy.bitCount()) {
        case 1:
            return 2;
        case 4:
            return 16;
        case 8:
            return 256;
        default:
            return 0;
    }
}

uint32_t colorTableSize(const BitmapCopy& copy) {
    return 4u * colorCount(copy);
}

BitmapCopy ResourceSource::copyBitmap(int id) const {
    ResourceBytes bytes = find(id, ResourceKind::Bitmap);
    if (!bytes) return {};
    return BitmapCopy::fromBytes(bytes.data, bytes.size);
}

BitmapCopy copyBitmapResource(const ResourceSource& resources, int id) {
    return resources.copyBitmap(id);
}

Palette makePalette(const BitmapCopy* copy) {
    Palette palette;
    if (copy == nullptr) return palette;
    uint16_t n = colorCount(*copy);
    if (n == 0) return palette;
    // The table starts where the header's own size field says. With a 40-byte header and 256
    // entries, the copy needs at least 40 + 1024 = 1064 bytes.
    size_t tableStart = copy->headerSize();
    if (tableStart + 4u * n > copy->size()) return palette;  // a truncated table gives none
    palette.entries.resize(n);
    const uint8_t* table = copy->data() + tableStart;
    for (uint16_t i = 0; i < n; ++i) {
        // Entries are stored blue, green, red, so the order is swapped; the fourth byte is dropped
        // and flags stay 0.
        palette.entries[i] = PaletteEntry{table[4 * i + 2], table[4 * i + 1], table[4 * i], 0};
    }
    return palette;
}

}  // namespace zantor
