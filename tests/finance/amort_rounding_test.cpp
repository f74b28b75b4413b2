// The schedule's rounding must be the display's rounding, double for double.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "display/round_decimals.h"
#include "finance/amortization.h"

namespace zantor {
namespace {

// One checker runs three kinds of input at each of 0 to 9 digits: fixed edge values, a wide random
// sweep, and built ties such as (123 + 0.5) / 100 = 1.235 at 2 digits.
TEST(DecimalRounding, GivesTheSameDoubleAsRoundDecimals) {
    const double inf = std::numeric_limits<double>::infinity();
    // 0.125 is held exactly, a true tie at 2 decimals, while 2.675 is held just below its tie.
    // 4503599627370495.5 is the largest double with a fractional part.
    const double special[] = {0.0,
                              -0.0,
                              0.125,
                              -0.125,
                              0.005,
                              -0.005,
                              2.675,
                              -12.5,
                              0.5,
                              -0.5,
                              1e-300,
                              -1e-300,
                              4503599627370495.5,
                              1e15,
                              -1e15,
                              1e300,
                              inf,
                              -inf,
                              599.545,
                              -599.555};
    // The fixed seed lets a failing value come up again on the next run.
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int digits = 0; digits <= 9; ++digits) {
        const DecimalRounding rounding(digits);
        auto check = [&](double x) {
            // Comparing bits tells -0.0 from 0.0, which == would accept as equal.
            EXPECT_EQ(std::bit_cast<uint64_t>(rounding(x)),
                      std::bit_cast<uint64_t>(roundDecimals(x, digits)))
                << std::hexfloat << x << " at " << digits;
        };
        for (double x : special) check(x);
        // The exponent runs from -20 to 20, so tiny and huge magnitudes both occur.
        for (int n = 0; n < 20000; ++n) check(unit(rng) * std::pow(10.0, 20 * unit(rng)));
        // Halves at this many decimals, where the two rules could part.
        for (int n = 0; n < 2000; ++n)
            check((std::round(unit(rng) * 1e6) + 0.5) / std::pow(10.0, digits));
    }
    // NaN has many bit patterns, so only staying NaN is required.
    EXPECT_TRUE(std::isnan(DecimalRounding(2)(std::nan(""))));
}

}  // namespace
}  // namespace zantor
