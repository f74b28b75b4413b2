/*
 * Carries out Canvas drawing as GDI calls on one device context that the caller supplies.
 * beginCopies puts a packed bitmap's pixels into a DIB section selected in a memory device
 * context, copyRect blits from there, and endCopies or the destructor frees both. Palettes take a
 * separate path: nativePalette makes the GDI handle, selectPalette puts it into the device context
 * and remembers the one it displaced, and restorePalette puts that one back.
 */
#include "frontends/win32/gdi_canvas.h"

#include <cstring>
#include <memory>
#include <new>

namespace zantor {
namespace {

void deletePalette(void* handle) {
    if (handle != nullptr) DeleteObject(static_cast<HPALETTE>(handle));
}

HPALETTE createPalette(const Palette& palette) {
    const size_t n = palette.entries.size();
    // palNumEntries is a 16-bit WORD, so more than 65535 entries could not be counted.
    if (n == 0 || n > 0xFFFF) return nullptr;
    // LOGPALETTE holds one entry; the description grows by the other n - 1. Without memory
    // for it there is no palette, and drawing goes on without one.
    const size_t bytes = sizeof(LOGPALETTE) + (n - 1) * sizeof(PALETTEENTRY);
    std::unique_ptr<uint8_t[]> description(new (std::nothrow) uint8_t[bytes]());
    if (!description) return nullptr;
    auto* logical = reinterpret_cast<LOGPALETTE*>(description.get());
    logical->palVersion = palette.version;
    logical->palNumEntries = static_cast<WORD>(n);
    for (size_t i = 0; i < n; ++i) {
        const PaletteEntry& e = palette.entries[i];
        logical->palPalEntry[i] = PALETTEENTRY{e.red, e.green, e.blue, e.flags};
    }
    return CreatePalette(logical);
}

// Bytes from the start of a packed bitmap to its pixel rows, or 0 when the header is
// implausible for the copy's size.
size_t pixelOffset(const BitmapCopy& bitmap) {
    const size_t header = bitmap.headerSize();
    // Also turns away the older 12-byte core header; the rest of this code relies on the 40-byte
    // layout or a longer one.
    if (header < sizeof(BITMAPINFOHEADER)) return 0;
    const size_t offset = header + colorTableSize(bitmap);
    return offset <= bitmap.size() ? offset : 0;
}

}  // namespace

HPALETTE nativePalette(const Palette& palette) {
    if (!palette) return nullptr;
    // A failed creation leaves the slot empty, so the next call tries again.
    if (!palette.native) {
        HPALETTE created = createPalette(palette);
        if (created == nullptr) return nullptr;
        palette.native = std::shared_ptr<void>(created, deletePalette);
    }
    return static_cast<HPALETTE>(palette.native.get());
}

bool GdiCanvas::selectPalette(const Palette& palette, bool background) {
    HPALETTE handle = nativePalette(palette);
    if (handle == nullptr) return false;
    HPALETTE previous = SelectPalette(dc_, handle, background ? TRUE : FALSE);
    if (previous == nullptr) return false;
    // There is one slot for the displaced palette: restore after each successful select, before
    // selecting again. A failed select leaves the slot as it was.
    previousPalette_ = previous;
    return true;
}

unsigned GdiCanvas::realizePalette() {
    UINT changed = RealizePalette(dc_);
    return changed == GDI_ERROR ? 0 : changed;
}

void GdiCanvas::restorePalette(bool background) {
    if (previousPalette_ == nullptr) return;
    SelectPalette(dc_, previousPalette_, background ? TRUE : FALSE);
    previousPalette_ = nullptr;
}

bool GdiCanvas::beginCopies(const BitmapCopy& bitmap) {
    // Frees what an earlier call set up, including one that failed halfway, before the members are
    // overwritten.
    endCopies();
    memoryDc_ = CreateCompatibleDC(dc_);
    if (memoryDc_ == nullptr) return false;
    const size_t offset = pixelOffset(bitmap);
    if (offset == 0) return false;
    void* bits = nullptr;
    section_ = CreateDIBSection(dc_, reinterpret_cast<const BITMAPINFO*>(bitmap.data()),
                                DIB_RGB_COLORS, &bits, nullptr, 0);
    if (section_ == nullptr || bits == nullptr) return false;
    // The section holds exactly the rows the header describes; a copy that is shorter or
    // longer than that never reads or writes past either buffer.
    DIBSECTION info{};
    size_t room = 0;
    if (GetObjectA(section_, sizeof(info), &info) == sizeof(info)) {
        room =
            static_cast<size_t>(info.dsBm.bmWidthBytes) * static_cast<size_t>(info.dsBm.bmHeight);
    }
    // The smaller size wins: with 900 bytes available and room for 1000, 900 are copied. If
    // GetObjectA fails, room stays 0 and nothing is copied.
    size_t available = bitmap.size() - offset;
    std::memcpy(bits, bitmap.data() + offset, available < room ? available : room);
    previousBitmap_ = SelectObject(memoryDc_, section_);
    return true;
}

void GdiCanvas::copyRect(const Rect& dest, Point source, uint32_t rasterOp) {
    if (memoryDc_ == nullptr || section_ == nullptr) return;
    BitBlt(dc_, dest.left, dest.top, dest.width(), dest.height(), memoryDc_, source.x, source.y,
           rasterOp);
}

void GdiCanvas::endCopies() {
    // GDI does not delete a bitmap that is still selected, so the old one goes back in before the
    // section is deleted. The cleared members make a second call do nothing.
    if (memoryDc_ != nullptr && previousBitmap_ != nullptr)
        SelectObject(memoryDc_, previousBitmap_);
    previousBitmap_ = nullptr;
    if (section_ != nullptr) DeleteObject(section_);
    section_ = nullptr;
    if (memoryDc_ != nullptr) DeleteDC(memoryDc_);
    memoryDc_ = nullptr;
}

void GdiCanvas::setPixelBlack(int32_t x, int32_t y) {
    SetPixel(dc_, x, y, RGB(0, 0, 0));
}

}  // namespace zantor
