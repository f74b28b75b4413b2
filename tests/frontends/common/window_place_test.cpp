// Where the window opens: the reference's place at a first start (at the top when the window
// is taller than the work area), and a kept place pulled back inside the work area.
#include "frontends/common/window_place.h"

#include <gtest/gtest.h>

#include <limits>

#include "frontends/common/window_placement.h"
#include "frontends/common/window_size.h"

namespace zantor {
namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Enlarged and taller than the work area, at its top; otherwise, and at 1× even on a screen
// lower than the window, the reference's place.
TEST(FirstPlace, IsTheReferencesButAtTheTopWhenEnlargedAndTaller) {
    const Rect fits{0, 0, 1024, 738};
    EXPECT_EQ(firstPlace(fits, kWindowWidth, kWindowHeight, 1), windowPosition(fits));
    const Rect low{0, 0, 640, 449};
    EXPECT_EQ(firstPlace(low, kWindowWidth, kWindowHeight, 1), (Point{163, -55}));
    EXPECT_EQ(firstPlace(Rect{0, 0, 314, 560}, kWindowWidth, kWindowHeight, 2), (Point{0, 0}));
    // Doubled on a 1280 x 1024 screen with a bar at the bottom: 1120 high in 994.
    EXPECT_EQ(firstPlace(Rect{0, 0, 1280, 994}, 2 * kWindowWidth, 2 * kWindowHeight, 2),
              (Point{326, 0}));
    // The same at GTK's logical size: 560 high in 497.
    EXPECT_EQ(firstPlace(Rect{0, 0, 640, 497}, kWindowWidth, kWindowHeight, 2), (Point{163, 0}));
    // A bar at the top: the work area's top, not the screen's.
    EXPECT_EQ(firstPlace(Rect{0, 30, 1024, 768}, kWindowWidth, 1120, 2), (Point{355, 30}));
    // Doubled and fitting, or wider than the work area: the reference's place stands.
    EXPECT_EQ(firstPlace(Rect{0, 0, 1400, 1200}, 628, 1120, 2), (Point{386, 40}));
    EXPECT_EQ(firstPlace(Rect{0, 0, 300, 738}, kWindowWidth, kWindowHeight, 2).x, -7);
}

struct InsideCase {
    const char* what;
    Point place;
    Rect workArea;
    Point expected;
};

class PlaceInside : public ::testing::TestWithParam<InsideCase> {};

TEST_P(PlaceInside, MovesTheLeastThatBringsTheWindowInside) {
    const InsideCase& c = GetParam();
    EXPECT_EQ(placeInside(c.place, c.workArea, kWindowWidth, kWindowHeight), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Places, PlaceInside,
    ::testing::Values(
        InsideCase{"inside already", {633, 150}, {0, 0, 1280, 1024}, {633, 150}},
        InsideCase{"at the far corner exactly", {966, 464}, {0, 0, 1280, 1024}, {966, 464}},
        InsideCase{"the screen got smaller", {1500, 900}, {0, 0, 1024, 738}, {710, 178}},
        InsideCase{"left of and above the work area", {-50, 10}, {60, 30, 1280, 1024}, {60, 30}},
        InsideCase{"on a screen to the left", {-1500, 100}, {-1920, 0, 0, 1080}, {-1500, 100}},
        InsideCase{"a work area lower than the window", {100, 300}, {0, 20, 1024, 400}, {100, 20}},
        InsideCase{
            "a work area narrower than the window", {100, 100}, {10, 0, 200, 768}, {10, 100}},
        InsideCase{"the ends of the range", {kMax, kMin}, {0, 0, 1024, 768}, {710, 0}},
        InsideCase{
            "a work area at the ends of the range", {0, 0}, {kMin, kMin, kMax, kMax}, {0, 0}}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

}  // namespace
}  // namespace zantor
