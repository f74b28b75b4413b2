// Where the window opens on a monitor's work area.
#include "shell/gtk/window_placement.h"

#include <gtest/gtest.h>

namespace zantor::gtk {
namespace {

struct PlacementCase {
    Rect workArea;
    Point origin;
};

class WindowPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacement, CentresInABoxOfTheWorkAreasSizeAtTheOrigin) {
    const PlacementCase& c = GetParam();
    EXPECT_EQ(windowOrigin(c.workArea, 314, 560), c.origin);
}

INSTANTIATE_TEST_SUITE_P(
    WorkAreas, WindowPlacement,
    ::testing::Values(PlacementCase{{0, 0, 1024, 738}, {355, 89}},
                      PlacementCase{{0, 0, 800, 570}, {243, 5}},
                      // The work area's own left is not added.
                      PlacementCase{{60, 0, 1280, 1024}, {453, 232}},
                      // Smaller than the window: truncated toward zero, -55 not -56.
                      PlacementCase{{0, 0, 1024, 449}, {355, -55}},
                      PlacementCase{{0, 0, 313, 559}, {0, 0}}));

}  // namespace
}  // namespace zantor::gtk
