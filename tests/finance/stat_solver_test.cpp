// The running sums and the functions derived from them, against values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

#include "finance/statistics.h"

namespace zantor {
namespace {

StatRegisters withPoints(std::initializer_list<std::pair<double, double>> points) {
    StatRegisters s;
    for (const auto& [x, y] : points) addStatPoint(s, x, y);
    return s;
}

// x 1 2 3 4, y 2 3 5 4: Σx 10, Σy 14, Σx² 30, Σy² 54, Σxy 39, so devXX = devYY = 5, Sxy = 4,
// slope 0.8, intercept 1.5, r 0.8.
const StatRegisters kFourPoints = withPoints({{1, 2}, {2, 3}, {3, 5}, {4, 4}});

TEST(StatPoints, AddingKeepsTheSumsAndDeviations) {
    const StatRegisters& s = kFourPoints;
    EXPECT_EQ(s.statN, 4);
    EXPECT_EQ(s.sumX, 10);
    EXPECT_EQ(s.sumY, 14);
    EXPECT_EQ(s.sumX2, 30);
    EXPECT_EQ(s.sumY2, 54);
    EXPECT_EQ(s.sumXY, 39);
    EXPECT_EQ(s.devXX, 5);
    EXPECT_EQ(s.devYY, 5);
}

TEST(StatPoints, RemovingUndoesAPointAndStopsAtNoPoints) {
    StatRegisters s = kFourPoints;
    EXPECT_TRUE(removeStatPoint(s, 4, 4));
    const StatRegisters three = withPoints({{1, 2}, {2, 3}, {3, 5}});
    EXPECT_EQ(s.statN, 3);
    EXPECT_DOUBLE_EQ(s.devXX, three.devXX);
    EXPECT_DOUBLE_EQ(s.devYY, three.devYY);

    // The last point removed need not be one added: the sums keep what is left, the
    // deviations become 0, and a further removal changes nothing.
    StatRegisters one = withPoints({{2, 3}});
    EXPECT_TRUE(removeStatPoint(one, 5, 1));
    EXPECT_EQ(one.statN, 0);
    EXPECT_EQ(one.sumX, -3);
    EXPECT_EQ(one.sumXY, 1);
    EXPECT_EQ(one.devXX, 0);
    EXPECT_EQ(one.devYY, 0);
    const StatRegisters before = one;
    EXPECT_FALSE(removeStatPoint(one, 1, 1));
    EXPECT_EQ(one.sumX, before.sumX);
    EXPECT_EQ(one.statN, 0);
}

struct FunctionCase {
    const char* name;
    StatResult result;
    double first;
    double second;
};

TEST(StatFunctions, GiveBothResults) {
    const StatRegisters& s = kFourPoints;
    const FunctionCase cases[] = {
        {"means", statMeans(s), 2.5, 3.5},
        {"sample deviations", statSampleDeviations(s), std::sqrt(5.0 / 3), std::sqrt(5.0 / 3)},
        {"population deviations", statPopulationDeviations(s), std::sqrt(1.25), std::sqrt(1.25)},
        {"x estimate and r", statEstimateX(s, 3), 1.875, 0.8},
        {"y estimate and slope", statEstimateY(s, 5), 5.5, 0.8},
    };
    for (const FunctionCase& c : cases) {
        EXPECT_TRUE(c.result.ok) << c.name;
        EXPECT_TRUE(c.result.hasSecond) << c.name;
        EXPECT_NEAR(c.result.first, c.first, 1e-12) << c.name;
        EXPECT_NEAR(c.result.second, c.second, 1e-12) << c.name;
    }
    const StatResult weighted = statWeightedMean(s);
    EXPECT_TRUE(weighted.ok);
    EXPECT_FALSE(weighted.hasSecond);
    EXPECT_NEAR(weighted.first, 39.0 / 14, 1e-12);
}

struct FailureCase {
    const char* name;
    StatResult result;
    double shown;
};

TEST(StatFunctions, FailWithoutEnoughData) {
    const StatRegisters none;
    const StatRegisters one = withPoints({{3, 4}});
    const StatRegisters sameX = withPoints({{2, 1}, {2, 5}});
    const StatRegisters sameY = withPoints({{1, 3}, {2, 3}});
    const StatRegisters noWeight = withPoints({{1, 2}, {3, -2}});
    const FailureCase cases[] = {
        {"means of nothing", statMeans(none), 0},
        {"sample deviations of one point", statSampleDeviations(one), 0},
        {"population deviations of nothing", statPopulationDeviations(none), 0},
        {"x estimate of nothing", statEstimateX(none, 7), 7},
        {"x estimate with equal x", statEstimateX(sameX, 7), 7},
        {"x estimate with slope 0", statEstimateX(sameY, 7), 7},
        {"y estimate of nothing", statEstimateY(none, 6), 6},
        {"y estimate with equal x", statEstimateY(sameX, 6), 6},
        {"weighted mean with Σy 0", statWeightedMean(noWeight), 0},
    };
    for (const FailureCase& c : cases) {
        EXPECT_FALSE(c.result.ok) << c.name;
        EXPECT_FALSE(c.result.hasSecond) << c.name;
        EXPECT_EQ(c.result.first, c.shown) << c.name;
    }
    // One point has a population deviation of 0, and a slope of 0 still estimates y.
    EXPECT_TRUE(statPopulationDeviations(one).ok);
    EXPECT_EQ(statEstimateY(sameY, 9).first, 3);
}

TEST(StatFunctions, RoundingBelowZeroSpreadCountsAsNoSpread) {
    // Three times 0.1 leaves Σx² − (Σx)² ÷ n at about −3.5 × 10^-18.
    const StatRegisters s = withPoints({{0.1, 0.1}, {0.1, 0.1}, {0.1, 0.1}});
    ASSERT_LT(s.devXX, 0);
    const StatResult sample = statSampleDeviations(s);
    const StatResult population = statPopulationDeviations(s);
    EXPECT_EQ(sample.first, 0);
    EXPECT_EQ(sample.second, 0);
    EXPECT_EQ(population.first, 0);
    EXPECT_EQ(population.second, 0);
    EXPECT_FALSE(statEstimateX(s, 1).ok);
    EXPECT_FALSE(statEstimateY(s, 1).ok);
}

TEST(StatFunctions, SpreadsOfRemovedPointsFollowTheFormulas) {
    // (0, 0) added, (1, 0) removed, (0, 0) added: n 1, Σx −1, Σx² −1, so devXX = −2, far
    // below anything rounding gives. The slope is 0 ÷ −2, and ŷ is 0.
    StatRegisters one = withPoints({{0, 0}});
    removeStatPoint(one, 1, 0);
    addStatPoint(one, 0, 0);
    ASSERT_EQ(one.devXX, -2);
    const StatResult flat = statEstimateY(one, 1);
    EXPECT_TRUE(flat.ok);
    EXPECT_EQ(flat.first, 0);
    EXPECT_EQ(flat.second, 0);

    // (0, 0) and (1, 0) added, (2, 2) removed: devXX −4, devYY −8, Sxy −6, so the slope is
    // 1.5, x̂ for 1 is 1, and r = −6 ÷ √32 lies past −1.
    StatRegisters both = withPoints({{0, 0}, {1, 0}});
    removeStatPoint(both, 2, 2);
    const StatResult estimate = statEstimateX(both, 1);
    EXPECT_TRUE(estimate.ok);
    EXPECT_DOUBLE_EQ(estimate.first, 1);
    EXPECT_TRUE(estimate.hasSecond);
    EXPECT_DOUBLE_EQ(estimate.second, -6 / std::sqrt(32.0));

    // devXX −1.5 and devYY 6.5: x̂ stands, r has no value, and neither has a deviation.
    StatRegisters mixed = withPoints({{0, 1}, {0, 3}, {0, 5}});
    removeStatPoint(mixed, 1, 4);
    const StatResult alone = statEstimateX(mixed, 5);
    EXPECT_TRUE(alone.ok);
    EXPECT_DOUBLE_EQ(alone.first, 2);
    EXPECT_FALSE(alone.hasSecond);
    for (const StatResult& r : {statSampleDeviations(mixed), statPopulationDeviations(mixed)}) {
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.first, 0);
    }
}

// Points far from zero added and all taken away again leave nothing behind: what follows is
// as on fresh sums, to the last bit.
TEST(StatPoints, PointsTakenAwayAgainLeaveNothing) {
    const std::pair<double, double> far[] = {
        {1999.5, -1000250.245}, {2000.25, 3764.63}, {1e6 + 0.47, 0.1}, {-0.76, -104.37}};
    StatRegisters s;
    for (const auto& [x, y] : far) addStatPoint(s, x, y);
    for (const auto& [x, y] : far) removeStatPoint(s, x, y);
    for (const auto& [x, y] : {std::pair{1.0, 2.0}, {2.0, 3.0}, {3.0, 5.0}, {4.0, 4.0}}) {
        addStatPoint(s, x, y);
    }
    const StatRegisters& fresh = kFourPoints;
    EXPECT_EQ(statEstimateX(s, 3).first, statEstimateX(fresh, 3).first);
    EXPECT_EQ(statEstimateX(s, 3).second, statEstimateX(fresh, 3).second);
    EXPECT_EQ(statEstimateY(s, 5).first, statEstimateY(fresh, 5).first);
    EXPECT_EQ(statEstimateY(s, 5).second, 0.8);
    EXPECT_EQ(statSampleDeviations(s).first, std::sqrt(5.0 / 3));
    EXPECT_EQ(statPopulationDeviations(s).second, std::sqrt(1.25));
}

TEST(StatFunctions, CorrelationStaysWithinOne) {
    // A straight line whose sums round to r = 1.000000000000001.
    const StatRegisters s = withPoints({{0.1, 0.17}, {0.2, 0.24}, {0.3, 0.31}, {0.4, 0.38}});
    EXPECT_EQ(statEstimateX(s, 0.5).second, 1.0);
    const StatRegisters falling =
        withPoints({{0.1, -0.17}, {0.2, -0.24}, {0.3, -0.31}, {0.4, -0.38}});
    EXPECT_EQ(statEstimateX(falling, 0.5).second, -1.0);
    // Spreads whose product passes the largest double.
    const StatRegisters huge = withPoints({{1e150, 1e150}, {2e150, 3e150}});
    EXPECT_EQ(statEstimateX(huge, 0).second, 1.0);
    EXPECT_DOUBLE_EQ(statEstimateY(huge, 3e150).first, 5e150);
}

}  // namespace
}  // namespace zantor
