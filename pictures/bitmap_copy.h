#pragma once
// A private copy of one bitmap resource, byte for byte as stored: a packed 8-bit
// device-independent bitmap (40-byte header, colour table, pixel rows bottom first).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "pictures/geometry.h"
#include "pictures/resources.h"

namespace zantor {

class BitmapCopy {
  public:
    // Frees the bytes the way they were allocated (the heap here, GlobalFree on Win32).
    using Releaser = void (*)(uint8_t*);

    BitmapCopy() = default;
    BitmapCopy(uint8_t* bytes, size_t size, Releaser release);
    BitmapCopy(BitmapCopy&& other) noexcept;
    BitmapCopy& operator=(BitmapCopy&& other) noexcept;
    BitmapCopy(const BitmapCopy&) = delete;
    BitmapCopy& operator=(const BitmapCopy&) = delete;
    ~BitmapCopy() { reset(); }

    // A heap copy of the given bytes; none when size is 0.
    static BitmapCopy fromBytes(const uint8_t* bytes, size_t size);

    explicit operator bool() const { return bytes_ != nullptr; }
    const uint8_t* data() const { return bytes_; }
    uint8_t* data() { return bytes_; }
    size_t size() const { return size_; }
    void reset();

    // Header fields (0 when there is no copy or it is too short to hold a header).
    uint32_t headerSize() const;
    int32_t width() const;
    int32_t height() const;
    uint16_t bitCount() const;
    uint32_t clrUsed() const;

  private:
    uint8_t* bytes_ = nullptr;
    size_t size_ = 0;
    Releaser release_ = nullptr;
};

// Colour-table entries: biClrUsed when set, else 2, 16 or 256 by bit depth, else 0.
uint16_t colorCount(const BitmapCopy& copy);
// Bytes taken by the colour table: 4 × colorCount.
uint32_t colorTableSize(const BitmapCopy& copy);

// The copy of bitmap `id` from `resources`, or none (missing, empty, no memory).
BitmapCopy copyBitmapResource(const ResourceSource& resources, int id);

struct PaletteEntry {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t flags = 0;
};

// A logical palette as a portable value. A platform with palettes turns it into its own
// object and may keep that object in `native` for as long as the palette lives.
struct Palette {
    uint16_t version = 0x300;
    std::vector<PaletteEntry> entries;
    mutable std::shared_ptr<void> native;

    explicit operator bool() const { return !entries.empty(); }
    void reset() {
        entries.clear();
        native.reset();
    }
};

// The palette of the copy's colour table, or an empty palette (no copy, no colour table).
Palette makePalette(const BitmapCopy* copy);

}  // namespace zantor
