// The repaint boxes: a few boxes that cover everything drawn, cut to the window.
#include "frontends/common/drawn_bounds.h"

#include <gtest/gtest.h>

#include <vector>

namespace zantor {
namespace {

bool covers(const Boxes& boxes, const Rect& r) {
    for (int32_t y = r.top; y < r.bottom; ++y) {
        for (int32_t x = r.left; x < r.right; ++x) {
            bool inside = false;
            for (int i = 0; i < boxes.count(); ++i) inside = inside || boxes[i].contains(x, y);
            if (!inside) return false;
        }
    }
    return true;
}

// Boxes come in no particular order.
bool has(const Boxes& boxes, const Rect& r) {
    for (int i = 0; i < boxes.count(); ++i) {
        if (boxes[i] == r) return true;
    }
    return false;
}

TEST(Boxes, KeepsFarApartDrawingApartAndJoinsWhatTouches) {
    Boxes boxes;
    boxes.add(Rect{40, 60, 270, 120});    // the display
    boxes.add(Rect{130, 431, 175, 471});  // a key far below
    ASSERT_EQ(boxes.count(), 2);
    boxes.add(Rect{100, 110, 140, 130});  // overlaps the display's box
    boxes.add(Rect{272, 60, 280, 70});    // a few pixels beside it
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(has(boxes, Rect{40, 60, 280, 130}));
    EXPECT_TRUE(has(boxes, Rect{130, 431, 175, 471}));
    // A rectangle that bridges two boxes makes them one.
    boxes.add(Rect{150, 120, 160, 440});
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes[0], (Rect{40, 60, 280, 471}));
}

TEST(Boxes, NeverMoreThanFourAndEverythingCovered) {
    Boxes boxes;
    std::vector<Rect> added;
    for (int i = 0; i < 9; ++i) {
        const Rect r{10 + 33 * i, 20 + 57 * i, 12 + 33 * i, 22 + 57 * i};
        boxes.add(r);
        added.push_back(r);
        ASSERT_LE(boxes.count(), Boxes::kMax);
    }
    for (const Rect& r : added) EXPECT_TRUE(covers(boxes, r));
}

TEST(Boxes, CutToTheWindowAndEmptyAddsNothing) {
    Boxes boxes;
    boxes.add(Rect{});
    boxes.add(Rect{400, 0, 500, 10});
    boxes.add(Rect{5, 5, 5, 50});
    EXPECT_EQ(boxes.count(), 0);
    boxes.add(Rect{-20, 550, 20, 600});
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes[0], (Rect{0, 550, 20, kWindowHeight}));
}

TEST(DrawnBounds, RecordsCopiesAndPixels) {
    DrawnBounds drawn;
    BitmapCopy none;
    EXPECT_TRUE(drawn.beginCopies(none));
    drawn.copyRect(Rect{10, 10, 20, 20}, Point{}, kSrcCopy);
    drawn.endCopies();
    drawn.setPixelBlack(300, 500);
    drawn.setPixelBlack(kWindowWidth, 0);  // outside: nothing
    ASSERT_EQ(drawn.boxes().count(), 2);
    EXPECT_TRUE(has(drawn.boxes(), Rect{10, 10, 20, 20}));
    EXPECT_TRUE(has(drawn.boxes(), Rect{300, 500, 301, 501}));
}

}  // namespace
}  // namespace zantor
