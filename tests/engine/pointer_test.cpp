// Mouse presses on the face: which key, if any, lies under a point.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "engine/key_table.h"
#include "support/calculator_fixture.h"

namespace zantor {
namespace {

constexpr KeyCode kNoKey = -1;

struct HitCase {
    int32_t x;
    int32_t y;
    KeyCode code;
};

class PressAtTest : public CalculatorTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(PressAtTest, HitsTheKeyUnderThePointOrNone) {
    const HitCase& c = GetParam();
    const bool hit = calc.pressAt(c.x, c.y);
    EXPECT_EQ(hit, c.code != kNoKey);
    EXPECT_EQ(calc.keyDown, hit);
    if (hit) {
        EXPECT_EQ(calc.pressedKeyRect, keyRect(calc.keys, c.code));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Points, PressAtTest,
    ::testing::Values(HitCase{22, 400, kNoKey},  // left of every column band
                      HitCase{23, 400, kNoKey},  // column 0, but left of the key
                      HitCase{50, 500, key::kON}, HitCase{50, 488, key::kON},  // one above top
                      HitCase{50, 527, kNoKey},  // bottom is exclusive
                      HitCase{250, 500, key::kAdd}, HitCase{100, 160, key::kIYR},
                      HitCase{100, 336, kNoKey},  // the upper grid's row would be 4
                      HitCase{290, 300, kNoKey},  // column 5
                      HitCase{150, 496, key::kPoint}, HitCase{150, 534, key::kPoint},
                      HitCase{150, 495, kNoKey}, HitCase{150, 535, kNoKey},
                      HitCase{30, 158, key::kN}, HitCase{71, 188, key::kN},
                      HitCase{72, 188, kNoKey}, HitCase{30, 157, kNoKey},
                      HitCase{150, 153, kNoKey},  // above the upper grid
                      HitCase{-5, 400, kNoKey}, HitCase{100, -1, kNoKey},
                      HitCase{INT32_MAX, INT32_MAX, kNoKey}, HitCase{100, INT32_MAX, kNoKey},
                      HitCase{65535, 65535, kNoKey}),
    // At50_500_Key0: the point, then the key it hits or NoKey.
    [](const ::testing::TestParamInfo<HitCase>& info) {
        const auto coordinate = [](int32_t v) {
            return v < 0 ? "Minus" + std::to_string(-int64_t{v}) : std::to_string(v);
        };
        const HitCase& c = info.param;
        return "At" + coordinate(c.x) + "_" + coordinate(c.y) +
               (c.code == kNoKey ? "_NoKey" : "_Key" + std::to_string(c.code));
    });

// The documented rectangles, and every key inside the one band pair the hit test picks.
TEST(KeyTable, RectanglesLieInsideTheirBands) {
    const KeyTable table = makeKeyTable();
    EXPECT_EQ(keyRect(table, key::kON), (Rect{30, 488, 75, 527}));
    EXPECT_EQ(keyRect(table, key::kN), (Rect{30, 158, 72, 189}));
    std::set<KeyCode> codes;
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 4; ++row) {
            const Rect upper = upperKeyRect(table.upper[column * 4 + row]);
            const Rect lower = lowerKeyRect(table.lower[column * 4 + row]);
            codes.insert(table.upper[column * 4 + row].code);
            codes.insert(table.lower[column * 4 + row].code);
            const int32_t bandLeft = 23 + 53 * column, bandRight = bandLeft + 53;
            EXPECT_GE(upper.left, bandLeft);
            EXPECT_LE(upper.right, bandRight);
            EXPECT_GE(upper.top, 154 + 45 * row);
            EXPECT_LE(upper.bottom, 154 + 45 * (row + 1));
            EXPECT_GE(lower.left, bandLeft);
            EXPECT_LE(lower.right, bandRight);
            EXPECT_GE(lower.top, 338 + 50 * row);
            EXPECT_LE(lower.bottom, 338 + 50 * (row + 1));
            // Codes count rows from the bottom of the face: 5 × row + column.
            EXPECT_EQ(table.upper[column * 4 + row].code, 5 * (7 - row) + column);
            EXPECT_EQ(table.lower[column * 4 + row].code, 5 * (3 - row) + column);
        }
    }
    EXPECT_EQ(codes.size(), 40u);
}

// Every key's centre and corners press that key and no other.
TEST(PressAt, EveryKeyPressesItsOwnCode) {
    const KeyTable table = makeKeyTable();
    for (KeyCode code = 0; code < kKeyCount; ++code) {
        const Rect r = keyRect(table, code);
        for (Point p : {Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}, Point{r.left, r.top},
                        Point{r.right - 1, r.bottom - 1}}) {
            ManualClock clock;
            Calculator byMouse(clock);
            byMouse.loadWithoutPictures();
            ASSERT_TRUE(byMouse.pressAt(p.x, p.y)) << "key " << code << " at " << p.x << "," << p.y;
            EXPECT_EQ(byMouse.pressedKeyRect, r) << "key " << code;
        }
    }
}

// The press reaches the machine: a clicked digit is keyed in as that digit.
TEST(PressAt, ClickedDigitsAreKeyedIn) {
    const KeyTable table = makeKeyTable();
    for (KeyCode code = 0; code < kKeyCount; ++code) {
        if (digitOfKey(code) < 0) continue;
        ManualClock clock;
        Calculator byMouse(clock), byKey(clock);
        byMouse.loadWithoutPictures();
        byKey.loadWithoutPictures();
        const Rect r = keyRect(table, code);
        ASSERT_TRUE(byMouse.pressAt(r.left + 5, r.top + 5));
        byKey.pressKey(code);
        EXPECT_EQ(screenLine(*byMouse.display), screenLine(*byKey.display)) << "key " << code;
        EXPECT_EQ(byMouse.display->entering, true) << "key " << code;
    }
}

TEST_F(CalculatorTest, APressOnAnotherKeyReplacesTheHeldOne) {
    ASSERT_TRUE(calc.pressAt(50, 500));
    ASSERT_TRUE(calc.pressAt(100, 160));
    EXPECT_TRUE(calc.keyDown);
    EXPECT_EQ(calc.pressedKeyRect, keyRect(calc.keys, key::kIYR));
    EXPECT_FALSE(calc.pressAt(5, 5));  // elsewhere: the held key stays
    EXPECT_TRUE(calc.keyDown);
    EXPECT_EQ(calc.pressedKeyRect, keyRect(calc.keys, key::kIYR));
}

}  // namespace
}  // namespace zantor
