#include "display/round_decimals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "test_names.h"

namespace zantor {
namespace {

struct RoundCase {
    double x;
    int n;
    double rounded;
};

class RoundDecimalsTest : public ::testing::TestWithParam<RoundCase> {};

// The display and the amortization schedule round alike, whether the power of ten is worked
// out per call or once.
TEST_P(RoundDecimalsTest, RoundsHalvesAwayFromZero) {
    const RoundCase& c = GetParam();
    for (const double got : {roundDecimals(c.x, c.n), DecimalRounding(c.n)(c.x)}) {
        EXPECT_EQ(got, c.rounded) << c.x << " to " << c.n;
        // EXPECT_EQ takes -0.0 and 0.0 as equal, so only the sign bit tells them apart: -0.001 to
        // 2 places must give -0.0, while -0.0 itself must give 0.0.
        EXPECT_EQ(std::signbit(got), std::signbit(c.rounded)) << c.x << " to " << c.n;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundDecimalsTest,
                         ::testing::Values(RoundCase{2.5, 0, 3}, RoundCase{-2.5, 0, -3},
                                           RoundCase{-12.5, 0, -13}, RoundCase{1.234, 2, 1.23},
                                           RoundCase{0.125, 2, 0.13}, RoundCase{-0.125, 2, -0.13},
                                           RoundCase{-0.0, 2, 0.0}, RoundCase{-0.001, 2, -0.0},
                                           // Halves as the scaled double holds them: 2.675 is a
                                           // little below, but 100 × 2.675 is 267.5.
                                           RoundCase{2.675, 2, 2.68}, RoundCase{0.005, 2, 0.01},
                                           RoundCase{-0.005, 2, -0.01}, RoundCase{1e-300, 9, 0.0},
                                           RoundCase{-1e-300, 9, -0.0},
                                           // Once p·x reaches 2^52 there is nothing left to round.
                                           RoundCase{123456789012.0, 8, 123456789012.0},
                                           RoundCase{-123456789012.0, 8, -123456789012.0},
                                           RoundCase{4503599627370497.0, 0, 4503599627370497.0},
                                           RoundCase{1e300, 9, 1e300},
                                           RoundCase{HUGE_VAL, 2, HUGE_VAL}),
                         [](const auto& info) {
                             // GoogleTest needs a different name for each case, so n is part of
                             // it: 2.5 to 0 places becomes 2Point5_To0.
                             return testing::nameOfNumber(info.param.x) + "_To" +
                                    std::to_string(info.param.n);
                         });

TEST(RoundDecimals, KeepsNaN) {
    EXPECT_TRUE(std::isnan(roundDecimals(std::nan(""), 2)));
    EXPECT_TRUE(std::isnan(DecimalRounding(2)(std::nan(""))));
}

// The table of exact powers stands in for pow, so it must hold pow's own numbers.
TEST(RoundDecimals, PowersOfTenAreThoseOfPow) {
    for (int n = -30; n <= 30; ++n) {
        EXPECT_EQ(powerOfTen(n), std::pow(10.0, static_cast<double>(n))) << n;
    }
}

}  // namespace
}  // namespace zantor
