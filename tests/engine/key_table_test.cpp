// The reading order and the centres beside the key table: every key once, rows from the top
// of the face as the eye finds them, each from the left.
#include "engine/key_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace zantor {
namespace {

// The order holds each key once and walks the face as it is drawn: a row's keys share a top
// within half a key, each row lies below the one before, and a row goes left to right.
TEST(ReadingOrder, WalksTheFaceRowByRowFromTheTopLeft) {
    const KeyTable table = makeKeyTable();
    std::set<KeyCode> seen;
    Rect rowStart{};
    for (int place = 0; place < kKeyCount; ++place) {
        const KeyCode code = keyInReadingOrder(place);
        ASSERT_TRUE(code >= 0 && code < kKeyCount) << place;
        EXPECT_TRUE(seen.insert(code).second) << "key " << code << " twice";
        EXPECT_EQ(readingPlaceOfKey(code), place);
        const Rect rect = keyRect(table, code);
        const int height = rect.bottom - rect.top;
        if (place % kReadingColumns == 0) {
            if (place > 0) {
                EXPECT_GE(rect.top - rowStart.top, height / 2) << "row of " << place;
            }
            rowStart = rect;
        } else {
            const Rect before = keyRect(table, keyInReadingOrder(place - 1));
            EXPECT_LT(std::abs(rect.top - rowStart.top), height / 2) << place;
            EXPECT_GE(rect.left, before.right) << place;
        }
    }
    EXPECT_EQ(keyInReadingOrder(0), key::kN);
    EXPECT_EQ(keyInReadingOrder(kKeyCount - 1), key::kAdd);
    EXPECT_EQ(keyInReadingOrder(-1), -1);
    EXPECT_EQ(keyInReadingOrder(kKeyCount), -1);
    EXPECT_EQ(readingPlaceOfKey(-1), -1);
    EXPECT_EQ(readingPlaceOfKey(kKeyCount), -1);
}

TEST(KeyCentre, IsTheMiddleOfTheKeyRoundedDown) {
    const KeyTable table = makeKeyTable();
    for (KeyCode code = 0; code < kKeyCount; ++code) {
        const Rect rect = keyRect(table, code);
        const Point centre = keyCentre(table, code);
        EXPECT_TRUE(rect.contains(centre.x, centre.y)) << code;
        EXPECT_EQ(centre, keyCentre(rect));
    }
    EXPECT_EQ(keyCentre(Rect{0, 0, 5, 7}), (Point{2, 3}));
    EXPECT_EQ(keyCentre(table, kKeyCount), Point{});
}

}  // namespace
}  // namespace zantor
