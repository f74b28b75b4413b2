// Where the main window opens for a given desktop work area.
#include "frontends/common/window_placement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "display/test_names.h"

namespace zantor {
namespace {

struct PositionCase {
    const char* what;
    Rect workArea;
    Point expected;
};

class WindowPositionTest : public ::testing::TestWithParam<PositionCase> {};

TEST_P(WindowPositionTest, CentresInABoxOfTheWorkAreasSizeAtTheOrigin) {
    const PositionCase& c = GetParam();
    EXPECT_EQ(windowPosition(c.workArea), c.expected) << c.what;
}

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    WorkAreas, WindowPositionTest,
    ::testing::Values(
        PositionCase{"1024 x 738 above a bottom task bar", {0, 0, 1024, 738}, {355, 89}},
        PositionCase{"800 x 570, barely taller than the window", {0, 0, 800, 570}, {243, 5}},
        // The work area's left is not added: a task bar on the left shifts the box.
        PositionCase{"task bar 60 wide on the left", {60, 0, 1280, 1024}, {453, 232}},
        PositionCase{"task bar 30 high on top", {0, 30, 1024, 768}, {355, 89}},
        // Smaller than the window: negative, truncated toward zero (-111 / 2 is -55).
        PositionCase{"449 high", {0, 0, 1024, 449}, {355, -55}},
        PositionCase{"exactly the window's size", {0, 0, 314, 560}, {0, 0}},
        PositionCase{"one pixel wider and taller", {0, 0, 315, 561}, {0, 0}},
        PositionCase{"one pixel narrower and shorter", {0, 0, 313, 559}, {0, 0}},
        PositionCase{"empty", {0, 0, 0, 0}, {-157, -280}},
        // Nonsense from the system must not overflow the arithmetic.
        PositionCase{"the whole 32-bit range", {kMin, kMin, kMax, kMax}, {kMax - 157, kMax - 280}},
        PositionCase{"inverted across the whole range", {kMax, kMax, kMin, kMin}, {kMin, kMin}}),
    [](const auto& info) { return testing::nameOfText(info.param.what); });

TEST(WindowPosition, UsesTheGivenWindowSize) {
    EXPECT_EQ(windowPosition(Rect{0, 0, 100, 100}, 50, 20), (Point{25, 40}));
}

}  // namespace
}  // namespace zantor
