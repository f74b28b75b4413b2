// The bracket halving both rate solvers fall back on.
#include "finance/bisect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace zantor {
namespace {

const auto kWithinMillionth = [](double, double f) { return std::fabs(f) <= 1e-6; };
const auto kNever = [](double, double) { return false; };

TEST(Bisect, HalvesToATrialThatIsCloseEnough) {
    // x³ − 2x − 5 has its one real root at 2.0945514815423265.
    const auto cubic = [](double x) { return x * x * x - 2 * x - 5; };
    for (const auto& [lo, hi] : {std::pair{2.0, 3.0}, std::pair{3.0, 2.0}}) {
        const BisectResult r = bisect(cubic, kWithinMillionth, lo, cubic(lo), hi, cubic(hi), 100);
        EXPECT_TRUE(r.ok);
        EXPECT_TRUE(r.close);
        EXPECT_LE(std::fabs(r.fx), 1e-6);
        EXPECT_EQ(r.fx, cubic(r.x));
        EXPECT_NEAR(r.x, 2.0945514815423265, 1e-7);
    }
}

TEST(Bisect, EndsAtNeighbouringDoublesWithTheSmallerValue) {
    // A jump from −2 to +1 at 0.3 is no root any trial can meet: the search narrows to the two
    // doubles around the jump and gives the one with the smaller value.
    const auto jump = [](double x) { return x < 0.3 ? -2.0 : 1.0; };
    const BisectResult r = bisect(jump, kNever, 0.0, -2.0, 1.0, 1.0, 1000);
    EXPECT_TRUE(r.ok);
    EXPECT_FALSE(r.close);
    EXPECT_EQ(r.fx, 1.0);
    EXPECT_GE(r.x, 0.3);
    EXPECT_LT(std::nextafter(r.x, 0.0), 0.3);
}

TEST(Bisect, StopsAfterItsStepsAndAtANumberThatIsNot) {
    int calls = 0;
    const auto counted = [&calls](double x) {
        ++calls;
        return x - 0.7;
    };
    const BisectResult capped = bisect(counted, kNever, 0.0, -0.7, 1.0, 0.3, 5);
    EXPECT_EQ(calls, 5);
    EXPECT_TRUE(capped.ok);
    EXPECT_NEAR(capped.x, 0.7, 1.0 / 32);

    const auto hole = [](double x) {
        return x > 0.4 ? std::numeric_limits<double>::quiet_NaN() : x - 0.45;
    };
    EXPECT_FALSE(bisect(hole, kNever, 0.0, -0.45, 1.0, 0.55, 100).ok);
}

}  // namespace
}  // namespace zantor
