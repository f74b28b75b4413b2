// The display's quick halves tests give the long way's answers: on the numbers that are
// halves, on their neighbours just inside and outside the window, and on a few hundred
// thousand numbers of every kind (bench/compare_held_halves tries many millions).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "held_halves_values.h"

namespace zantor::testing {
namespace {

struct HalfCase {
    double x;
    int decimals;
    bool scientific;
    double away;
};

// Halves at each end of the places either form asks for, and whatever lies next to them.
constexpr HalfCase kHalves[] = {
    {1.005, 2, false, 1.01},  // held as 1.00499999999999989...
    {4.145, 2, false, 4.15},
    {-72.835, 2, false, -72.84},
    {9.995, 2, false, 10},                    // the carry runs into a new digit
    {0.005, 2, false, 0.01},                  // the half is the first digit
    {0.0049999999999999999, 2, false, 0.01},  // below the decade, rounded up into it
    {99999999999999.5, 0, false, 1e14},       // the fifteenth digit
    {0.500000000000005, 14, false, 0.50000000000001},
    {2.5, 0, false, 3},
    {1.2345e15, 3, true, 1.235e15},
    {-9.9999995e-13, 6, true, -1e-12},
    {1.5e300, 0, true, 2e300},  // a power of ten past the exact ones
    {2.5e-300, 0, true, 3e-300},
    {1.23456789012345e20, 13, true, 1.2345678901235e20},  // past the thirteen digits
};

TEST(HeldHalvesTest, HalvesRoundAwayAndTheirNeighboursAgreeWithTheLongWay) {
    HalvesComparison comparison;
    for (const HalfCase& c : kHalves) {
        double away = 0;
        const bool half =
            c.scientific ? roundHeldHalfScientific(c.x, significantDigits(c.x), c.decimals, away)
                         : roundHeldHalfFixed(c.x, c.decimals, away);
        EXPECT_TRUE(half) << c.x << " at " << c.decimals;
        EXPECT_EQ(away, c.away) << c.x << " at " << c.decimals;
        for (double x = c.x, below = c.x, step = 0; step <= 60; ++step) {
            comparison.add(x);
            comparison.add(-x);
            comparison.add(below);
            x = std::nextafter(x, std::numeric_limits<double>::infinity());
            below = std::nextafter(below, 0.0);
        }
    }
    EXPECT_EQ(comparison.differences, 0u) << "first at " << comparison.firstDifference << ", "
                                          << comparison.firstDecimals << " places";
}

// A 5 in the sixteenth digit is on the window's edge: the fifteen digits round either way by
// the double's binary expansion, and the quick test must not decide it.
TEST(HeldHalvesTest, TheWindowsEdgesAgreeWithTheLongWay) {
    HalvesComparison comparison;
    for (const char* text :
         {"1.0049999999999995", "1.0050000000000005", "9.9949999999999995", "9.9950000000000005",
          "0.0049999999999999995", "99999999999999.45", "99999999999999.55",
          "1.23449999999999995e15", "1.23450000000000005e15"}) {
        double x = parseNumberPrefix(text, std::strlen(text));
        for (int step = 0; step < 8; ++step) x = std::nextafter(x, 0.0);
        for (int step = 0; step <= 16; ++step) {
            comparison.add(x);
            x = std::nextafter(x, std::numeric_limits<double>::infinity());
        }
    }
    EXPECT_EQ(comparison.differences, 0u) << "first at " << comparison.firstDifference << ", "
                                          << comparison.firstDecimals << " places";
}

TEST(HeldHalvesTest, NoHalfInZeroInfinityOrNaN) {
    const SignificantDigits zero = significantDigits(0.0);
    for (const double x :
         {0.0, -0.0, std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        for (int decimals = -1; decimals <= 14; ++decimals) {
            double away = 1;
            EXPECT_FALSE(roundHeldHalfFixed(x, decimals, away)) << x;
            EXPECT_FALSE(roundHeldHalfScientific(x, zero, decimals, away)) << x;
            EXPECT_EQ(away, 1);
        }
    }
}

TEST(HeldHalvesTest, EveryStreamAgreesWithTheLongWay) {
    HalvesValues values(26);
    for (const HalvesStream stream : kHalvesStreams) {
        HalvesComparison comparison;
        for (int i = 0; i < 50000; ++i) comparison.add(values.next(stream));
        EXPECT_EQ(comparison.differences, 0u)
            << nameOfStream(stream) << ": first at " << comparison.firstDifference << ", "
            << comparison.firstDecimals << (comparison.firstScientific ? " scientific" : "")
            << " places";
        if (stream == HalvesStream::kNearHalves || stream == HalvesStream::kKeyed) {
            EXPECT_GT(comparison.halves, 1000u) << nameOfStream(stream);
        }
    }
}

}  // namespace
}  // namespace zantor::testing
