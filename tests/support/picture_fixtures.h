/*
 * Builds 8-bit bitmaps in memory and gives drawing code a resource source and a canvas that need
 * no real resources or screen. A test typically makes bytes with the bitmap builder, stores them
 * under an id and kind, and lets the code under test look them up and draw. The canvas draws
 * nothing: it appends text to a shared log in call order, and two flags set beforehand choose the
 * results it reports.
 */
#pragma once
// Small synthetic pictures and the stand-ins the drawing code is tested against.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pictures/canvas.h"
#include "pictures/resources.h"

namespace zantor::testing {

// A packed 8-bit bitmap (40-byte header, colour table of `colors` as 0x00RRGGBB, rows bottom
// first and padded), each pixel the table index `index(x, y)` with y counted from the top.
inline std::vector<uint8_t> makeDib(int32_t width, int32_t height, std::vector<uint32_t> colors,
                                    const std::function<uint8_t(int32_t, int32_t)>& index,
                                    uint16_t bitCount = 8, uint32_t clrUsed = 256) {
    // The table is always 256 entries: a shorter list is filled with black and a longer one cut,
    // whatever clrUsed says. Likewise bitCount changes only the header, so pixels stay one byte
    // each.
    colors.resize(256, 0);
    // Rows are padded to a multiple of four bytes: width 5 gives (5 + 3) / 4 * 4 = 8.
    const size_t stride = (static_cast<size_t>(width) + 3) / 4 * 4;
    std::vector<uint8_t> bytes(40 + 4 * 256 + stride * static_cast<size_t>(height), 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    put32(0, 40);
    put32(4, static_cast<uint32_t>(width));
    put32(8, static_cast<uint32_t>(height));
    bytes[12] = 1;
    bytes[14] = static_cast<uint8_t>(bitCount);
    bytes[15] = static_cast<uint8_t>(bitCount >> 8);
    put32(20, static_cast<uint32_t>(stride * height));
    put32(32, clrUsed);
    for (size_t i = 0; i < 256; ++i) {
        // Blue goes first, so 0x00112233 is stored as 33 22 11, and the fourth byte keeps its zero
        // fill.
        bytes[40 + 4 * i] = static_cast<uint8_t>(colors[i]);
        bytes[40 + 4 * i + 1] = static_cast<uint8_t>(colors[i] >> 8);
        bytes[40 + 4 * i + 2] = static_cast<uint8_t>(colors[i] >> 16);
    }
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            // Pixels start at 40 + 4 * 256 = 1064. With height 3, the top row y = 0 lands in
            // stored row 2.
            bytes[1064 + static_cast<size_t>(height - 1 - y) * stride + x] = index(x, y);
        }
    }
    return bytes;
}

// Resources held in memory by id; what a test leaves out is missing.
class FakeResources : public ResourceSource {
  public:
    void add(int id, std::vector<uint8_t> bytes, ResourceKind kind = ResourceKind::Bitmap) {
        entries_[{id, kind}] = std::move(bytes);
    }
    // Erases the bitmap kind only; an entry of another kind under the same id stays.
    void remove(int id) { entries_.erase({id, ResourceKind::Bitmap}); }
    ResourceBytes find(int id, ResourceKind kind) const override {
        auto it = entries_.find({id, kind});
        if (it == entries_.end()) return {};
        // The pointer leads into the stored vector, so replacing or removing this entry
        // invalidates it, while adding other ids does not.
        return ResourceBytes{it->second.data(), it->second.size()};
    }

  private:
    std::map<std::pair<int, ResourceKind>, std::vector<uint8_t>> entries_;
};

// Records every call, one line each, for tests of the order of drawing operations.
class RecordingCanvas : public Canvas {
  public:
    bool paletteComesBack = true;
    bool sectionsFail = false;
    std::vector<std::string> calls;

    bool selectPalette(const Palette& palette, bool background) override {
        calls.push_back(std::string("select ") + std::to_string(palette.entries.size()) +
                        (background ? " background" : " foreground"));
        return paletteComesBack;
    }
    unsigned realizePalette() override {
        calls.push_back("realize");
        return 0;
    }
    void restorePalette(bool background) override {
        calls.push_back(background ? "restore background" : "restore foreground");
    }
    bool beginCopies(const BitmapCopy& bitmap) override {
        calls.push_back("begin " + std::to_string(bitmap.width()) + "x" +
                        std::to_string(bitmap.height()));
        // The call is logged even when it reports failure, so a test can check what follows a
        // refused begin.
        return !sectionsFail;
    }
    void copyRect(const Rect& d, Point s, uint32_t op) override {
        // Edges come before the source point, as in "copy 0,0,8,4 from 2,3"; a suffix marks any
        // operation but kSrcCopy.
        calls.push_back("copy " + std::to_string(d.left) + "," + std::to_string(d.top) + "," +
                        std::to_string(d.right) + "," + std::to_string(d.bottom) + " from " +
                        std::to_string(s.x) + "," + std::to_string(s.y) +
                        (op == kSrcCopy ? "" : " other op"));
    }
    void endCopies() override { calls.push_back("end"); }
    void setPixelBlack(int32_t x, int32_t y) override {
        calls.push_back("black " + std::to_string(x) + "," + std::to_string(y));
    }
};

}  // namespace zantor::testing
