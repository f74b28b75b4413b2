/*
 * Moves the keyboard focus among the calculator's keys and draws the ring that shows it. A key
 * event is first judged against the current focus without changing anything; taking it then stores
 * the step's target, which is the old focus unless the step moved it. The ring is copied in strips
 * from a small two-colour picture built once at construction, so painting only needs a canvas that
 * can copy bitmaps. The focused key is the only state that changes between events and painting.
 */
#include "frontends/common/key_focus.h"

#include <algorithm>
#include <array>
#include <vector>

namespace zantor {
namespace {

constexpr int32_t kBand = 2;  // the white band's width, on the key's edge
constexpr int32_t kLine = 1;  // the black line inside it
// The colour picture: wide and tall enough for any side of a key, white then black.
constexpr int32_t kHalfWidth = 48, kColourHeight = 48;
constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;
// Each strip is copied in one go from column 0 or column 48, so a key side longer than a half
// would run from white into black or off the picture.
static_assert(kHalfWidth >= kLowerKeyWidth && kHalfWidth >= kUpperKeyWidth);
static_assert(kColourHeight >= kLowerKeyHeight && kColourHeight >= kUpperKeyHeight);

// Builds an 8-bit bitmap in memory: a 40-byte header, two 4-byte colours, then 96 by 48 pixels.
// The zero fill already makes every pixel colour 0, white, so only the right half is written. All
// rows are alike, so their order in the bitmap does not matter.
BitmapCopy makeRingColours() {
    constexpr int32_t width = 2 * kHalfWidth;
    constexpr size_t stride = width;  // already a multiple of 4
    constexpr size_t header = 40, table = 2 * 4;
    std::vector<uint8_t> bytes(header + table + stride * kColourHeight, 0);
    // Header fields are little-endian: 40 is stored as 28 00 00 00 in hex.
    auto put32 = [&](size_t at, uint32_t v) {
        for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    put32(0, header);
    put32(4, width);
    put32(8, kColourHeight);
    bytes[12] = 1;  // planes
    bytes[14] = 8;  // bits per pixel
    put32(20, static_cast<uint32_t>(stride * kColourHeight));
    put32(32, 2);  // colours used
    put32(header, kWhite);
    put32(header + 4, kBlack);
    for (size_t row = 0; row < kColourHeight; ++row)
        std::fill_n(
            bytes.begin() + static_cast<std::ptrdiff_t>(header + table + row * stride + kHalfWidth),
            kHalfWidth, uint8_t{1});
    return BitmapCopy::fromBytes(bytes.data(), bytes.size());
}

bool plain(const PcKeyEvent& event) {
    return !event.control && !event.alt;
}

}  // namespace

KeyFocus::KeyFocus() : ringColours_(makeRingColours()) {}

// A step that is not ours, stays or presses has `to` equal to the old focus, so storing it
// unconditionally is harmless.
FocusStep KeyFocus::take(const PcKeyEvent& event) {
    const FocusStep step = peek(event);
    key_ = step.to;
    return step;
}

FocusStep KeyFocus::peek(const PcKeyEvent& event) const {
    constexpr int last = kReadingRows * kReadingColumns - 1;
    // The -1 lets Tab from the display reach place 0 through the same place + 1 as between keys.
    const int place = readingPlaceOfKey(key_);  // -1 on the display
    FocusStep step{FocusStep::Kind::NotOurs, key_, key_};
    KeyCode to = key_;
    if (event.named == NamedKey::Tab && plain(event)) {
        // A ring: the display, the keys in reading order, the display again.
        if (!event.shift)
            to = place == last ? kFocusOnDisplay : keyInReadingOrder(place + 1);
        else
            to = place == -1  ? keyInReadingOrder(last)
                 : place == 0 ? kFocusOnDisplay
                              : keyInReadingOrder(place - 1);
    } else if (place >= 0 && plain(event) && !event.shift) {
        const int row = place / kReadingColumns, column = place % kReadingColumns;
        switch (event.named) {
            case NamedKey::Left:
                to = column > 0 ? keyInReadingOrder(place - 1) : key_;
                break;
            case NamedKey::Right:
                to = column < kReadingColumns - 1 ? keyInReadingOrder(place + 1) : key_;
                break;
            case NamedKey::Up:
                to = row > 0 ? keyInReadingOrder(place - kReadingColumns) : key_;
                break;
            case NamedKey::Down:
                to = row < kReadingRows - 1 ? keyInReadingOrder(place + kReadingColumns) : key_;
                break;
            case NamedKey::None:
                // Space with Shift, Ctrl or Alt, or with the focus on the display, never gets here
                // and stays NotOurs.
                if (event.character != U' ') return step;
                step.kind = FocusStep::Kind::Press;
                return step;
            default:
                return step;
        }
    } else {
        return step;
    }
    step.kind = to == key_ ? FocusStep::Kind::Stays : FocusStep::Kind::Moved;
    step.to = to;
    return step;
}

Rect KeyFocus::ringBox(const KeyTable& keys, KeyCode code) {
    if (readingPlaceOfKey(code) < 0) return Rect{};
    return keyRect(keys, code);
}

void KeyFocus::paintRing(Canvas& canvas, const KeyTable& keys, const Rect& clip) const {
    const Rect box = ringBox(keys, key_);
    if (box.width() <= 0 || !ringColours_) return;
    auto inset = [](const Rect& r, int32_t by) {
        return Rect{r.left + by, r.top + by, r.right - by, r.bottom - by};
    };
    // The four sides of a frame `width` wide just inside `r`.
    auto sides = [](const Rect& r, int32_t width) {
        // Top and bottom take the corners and the sides fit between them, so no pixel is copied
        // twice: in a 30 by 20 box with width 2, the left side runs from 2 to 18.
        return std::array<Rect, 4>{Rect{r.left, r.top, r.right, r.top + width},
                                   Rect{r.left, r.bottom - width, r.right, r.bottom},
                                   Rect{r.left, r.top + width, r.left + width, r.bottom - width},
                                   Rect{r.right - width, r.top + width, r.right, r.bottom - width}};
    };
    auto copyClipped = [&](const Rect& side, int32_t colourLeft) {
        const Rect part{std::max(side.left, clip.left), std::max(side.top, clip.top),
                        std::min(side.right, clip.right), std::min(side.bottom, clip.bottom)};
        if (part.width() <= 0 || part.height() <= 0) return;
        canvas.copyRect(part, Point{colourLeft, 0}, kSrcCopy);
    };
    if (canvas.beginCopies(ringColours_)) {
        for (const Rect& side : sides(box, kBand)) copyClipped(side, 0);
        for (const Rect& side : sides(inset(box, kBand), kLine)) copyClipped(side, kHalfWidth);
    }
    canvas.endCopies();
}

}  // namespace zantor
