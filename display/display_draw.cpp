// The display's pictures and how they are painted over the face's empty display window.
#include <algorithm>

#include "display/display.h"
#include "pictures/resource_ids.h"

namespace zantor {
namespace {

// Where the cells and their marks lie on the face.
constexpr int32_t kCellLeft = 38;
constexpr int32_t kCellPitch = 18;
constexpr int32_t kCellTop = 81;
constexpr int32_t kGlyphWidth = 14;
constexpr int32_t kGlyphHeight = 32;
constexpr int32_t kMarkLeft = 53;  // the dot sits in the gap right of its cell
constexpr int32_t kMarkTop = 111;

// The labels above the cells are 16 rows high; row k of a strip is its k-th label.
constexpr int32_t kLabelRowHeight = 16;
constexpr int32_t kStatLabelRow = 5;

// The six on/off annunciators along the bottom of the display window, SHIFT first.
constexpr Rect kAnnunciatorPlaces[6] = {
    {40, 117, 76, 126},   {73, 117, 111, 126},  {117, 117, 157, 126},
    {161, 117, 197, 126}, {200, 117, 240, 126}, {245, 117, 274, 126},
};
constexpr Rect kAmortPlace = {45, 62, 104, 78};
constexpr Rect kCashFlowPlace = {125, 62, 180, 78};
constexpr Rect kErrorPlace = {202, 62, 262, 78};

// A label row index as a source y; rows outside the strip are clipped by the copy.
Point labelRow(int32_t row) {
    const int64_t y = int64_t{row} * kLabelRowHeight;
    return Point{0, y > INT32_MAX ? INT32_MAX : (y < INT32_MIN ? INT32_MIN : int32_t(y))};
}

}  // namespace

Rect displayWindowRect() {
    Rect r{kCellLeft, kCellTop, kCellLeft + kCellPitch * (kCellCount - 1) + kGlyphWidth,
           kCellTop + kGlyphHeight};
    const auto unite = [&r](const Rect& place) {
        r = Rect{std::min(r.left, place.left), std::min(r.top, place.top),
                 std::max(r.right, place.right), std::max(r.bottom, place.bottom)};
    };
    for (const Rect& place : kAnnunciatorPlaces) unite(place);
    unite(kAmortPlace);
    unite(kCashFlowPlace);
    unite(kErrorPlace);
    return r;
}

bool Display::loadBitmaps(const ResourceSource& resources) {
    glyphBitmap = copyBitmapResource(resources, IDB_GLYPHS);
    bool loaded = static_cast<bool>(glyphBitmap);
    displayPalette = makePalette(&glyphBitmap);
    // Every copy is attempted even after one has failed.
    for (size_t i = 0; i < annunciatorBitmaps.size(); ++i) {
        annunciatorBitmaps[i] = copyBitmapResource(resources, IDB_SHIFT + static_cast<int>(i));
        loaded = loaded && annunciatorBitmaps[i];
    }
    amortBitmap = copyBitmapResource(resources, IDB_AMORT);
    cashFlowBitmap = copyBitmapResource(resources, IDB_CASHFLOW);
    errorBitmap = copyBitmapResource(resources, IDB_ERROR);
    loaded = loaded && amortBitmap && cashFlowBitmap && errorBitmap;
    if (!loaded) freeBitmaps();
    return loaded;
}

void Display::freeBitmaps() {
    displayPalette.reset();
    for (BitmapCopy& copy : annunciatorBitmaps) copy.reset();
    amortBitmap.reset();
    cashFlowBitmap.reset();
    errorBitmap.reset();
    glyphBitmap.reset();
}

void Display::draw(Canvas& canvas) const {
    const bool lit[6] = {shiftAnnunciator, statsAnnunciator, beginMode,
                         pendAnnunciator,  inputAnnunciator, batteryAnnunciator};
    for (size_t i = 0; i < annunciatorBitmaps.size(); ++i) {
        if (lit[i]) {
            blitBitmap(canvas, kAnnunciatorPlaces[i], &annunciatorBitmaps[i], Point{},
                       &displayPalette, kSrcCopy);
        }
    }
    if (amortStep != 0) {
        blitBitmap(canvas, kAmortPlace, &amortBitmap, labelRow(amortStep), &displayPalette,
                   kSrcCopy);
    }
    if (cashFlowTag != 0) {
        blitBitmap(canvas, kCashFlowPlace, &cashFlowBitmap, labelRow(cashFlowTag), &displayPalette,
                   kSrcCopy);
    }
    // STAT and ERROR share one place; STAT wins.
    if (statSecond) {
        blitBitmap(canvas, kErrorPlace, &errorBitmap, labelRow(kStatLabelRow), &displayPalette,
                   kSrcCopy);
    } else if (error != ErrorCode::kNone) {
        blitBitmap(canvas, kErrorPlace, &errorBitmap, labelRow(static_cast<int32_t>(error)),
                   &displayPalette, kSrcCopy);
    }

    if (!glyphBitmap) return;
    const bool selected = displayPalette && canvas.selectPalette(displayPalette, false);
    if (selected) canvas.realizePalette();
    if (canvas.beginCopies(glyphBitmap)) {
        for (int i = 0; i < kCellCount; ++i) {
            const int32_t left = kCellLeft + kCellPitch * i;
            // A code outside the strip has no picture; the face's grey shows instead.
            if (cells[i] >= 0 && cells[i] < glyph::kCount) {
                canvas.copyRect(Rect{left, kCellTop, left + kGlyphWidth, kCellTop + kGlyphHeight},
                                Point{kGlyphWidth * cells[i], 0}, kSrcCopy);
            }
            if (marks[i] != kMarkNone) {
                const int32_t x = kMarkLeft + kCellPitch * i;
                canvas.setPixelBlack(x, kMarkTop);
                canvas.setPixelBlack(x + 1, kMarkTop);
                canvas.setPixelBlack(x + 1, kMarkTop + 1);
                canvas.setPixelBlack(x, kMarkTop + 1);
                if (marks[i] > kMarkPoint) {
                    // The comma's tail: one pixel below and left of the dot.
                    canvas.setPixelBlack(x, kMarkTop + 1);
                    canvas.setPixelBlack(x - 1, kMarkTop + 2);
                }
            }
        }
    }
    canvas.endCopies();
    if (selected) canvas.restorePalette(false);
}

}  // namespace zantor
