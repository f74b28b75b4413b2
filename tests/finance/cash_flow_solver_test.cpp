// The NPV and IRR solvers on their own, against values worked out apart from the code: a
// term-by-term sum, and rates found by bisection with exact fractions.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include "finance/cash_flows.h"

namespace zantor {
namespace {

struct Series {
    CashFlows flows{};
    FlowCounts counts{};
};

// CF0, CF1, … with their counts; registers not given hold 0 with count 1.
Series series(std::initializer_list<std::pair<double, int32_t>> registers) {
    Series s;
    s.counts.fill(1);
    int j = 0;
    for (const auto& [flow, count] : registers) {
        s.flows[j] = flow;
        s.counts[j] = count;
        ++j;
    }
    return s;
}

// One discounted term per period, in long double.
long double termByTermNpv(const Series& s, long double i) {
    long double sum = s.flows[0];
    long long t = 0;
    for (int j = 1; j < kCashFlowCount; ++j) {
        for (int32_t k = 0; k < s.counts[j]; ++k) {
            ++t;
            sum += s.flows[j] / std::pow(1.0L + i, static_cast<long double>(t));
        }
    }
    return sum;
}

FinanceRegisters registersAt(double periodsPerYear, double rate = 0) {
    FinanceRegisters regs;
    regs.periodsPerYear = periodsPerYear;
    regs.tvmRate = rate;
    return regs;
}

struct NpvCase {
    const char* name;
    Series series;
    double periodicRate;
};

TEST(NetPresentValue, EqualsTheTermByTermSumToTwelveDigits) {
    const Series uneven = series({{-5000, 1}, {800, 3}, {-250, 1}, {1200, 7}, {40, 20}});
    const NpvCase cases[] = {
        {"ten percent", uneven, 0.10},
        {"monthly", uneven, 0.08 / 12},
        {"tiny rate", uneven, 1e-9},
        {"zero rate", uneven, 0.0},
        {"negative rate", uneven, -0.07},
        {"near -100 %", series({{-10, 1}, {1, 3}, {2, 2}}), -0.999},
        {"below -100 %", series({{-10, 1}, {1, 3}, {2, 2}}), -1.5},
        {"count zero and negative", series({{-1, 1}, {5, 0}, {7, -3}, {9, 4}}), 0.05},
        {"long series", series({{-1e6, 1}, {9000, 360}, {12000, 240}}), 0.005},
    };
    for (const NpvCase& c : cases) {
        const long double want = termByTermNpv(c.series, c.periodicRate);
        const double got = netPresentValue(c.series.flows, c.series.counts, c.periodicRate);
        EXPECT_NEAR(got, static_cast<double>(want), 1e-12 * std::fabs(static_cast<double>(want)))
            << c.name;
    }
}

TEST(NetPresentValue, CountsOfZeroOrLessUseNoPeriod) {
    // CF2 is discounted by one period when CF1 has no repeats: -1000 + 1100 / 1.1 = 0.
    const Series s = series({{-1000, 1}, {500, 0}, {1100, 1}});
    EXPECT_NEAR(netPresentValue(s.flows, s.counts, 0.1), 0.0, 1e-12);
    const Series negative = series({{-1000, 1}, {500, -4}, {1100, 1}});
    EXPECT_NEAR(netPresentValue(negative.flows, negative.counts, 0.1), 0.0, 1e-12);
}

TEST(NetPresentValue, HugeCountsStayFiniteAndExact) {
    // With every count at the largest 32-bit value the first register is a perpetuity worth
    // CF1 ÷ i, and everything after it is discounted past 2^31 periods to nothing.
    Series s = series({{-1000, 1}, {10, 0}});
    s.counts.fill(std::numeric_limits<int32_t>::max());
    for (int j = 2; j < kCashFlowCount; ++j) s.flows[j] = 50;
    const double i = 0.01;
    EXPECT_NEAR(netPresentValue(s.flows, s.counts, i), -1000 + 10 / i, 1e-9);
    // At a rate of 0 every repeat counts in full.
    const double total = netPresentValue(s.flows, s.counts, 0.0);
    EXPECT_DOUBLE_EQ(total, -1000 + 2147483647.0 * (10 + 13 * 50));
}

TEST(ComputeNpv, WritesPvAndReportsAZeroPeriodsPerYear) {
    const Series s = series({{-1000, 1}, {300, 4}});
    FinanceRegisters regs = registersAt(1, 10);
    bool failed = false;
    const double v = computeNPV(s.flows, s.counts, regs, &failed);
    EXPECT_FALSE(failed);
    EXPECT_NEAR(v, -49.040366, 1e-6);  // 300 × (1 − 1.1^-4) ÷ 0.1 − 1000
    EXPECT_EQ(regs.tvmPV, v);

    FinanceRegisters broken = registersAt(0, 10);
    broken.tvmPV = 123;
    EXPECT_EQ(computeNPV(s.flows, s.counts, broken, &failed), 0.0);
    EXPECT_TRUE(failed);
    EXPECT_EQ(broken.tvmPV, 123);
}

TEST(ComputeIrr, SolvesTheWorkedExamples) {
    const Series s = series({{-1000, 1}, {300, 4}});
    FinanceRegisters yearly = registersAt(1);
    const IrrResult result = computeIRR(s.flows, s.counts, yearly, 2);
    ASSERT_TRUE(result.solved);
    EXPECT_NEAR(result.rate, 7.713861, 5e-7);
    EXPECT_EQ(result.steps, 8);
    EXPECT_EQ(yearly.irrRate, result.rate);
    EXPECT_EQ(yearly.tvmRate, result.rate);
    EXPECT_NEAR(yearly.tvmPV, 0, 0.001);  // the NPV at the result

    FinanceRegisters monthly = registersAt(12);
    EXPECT_NEAR(computeIRR(s.flows, s.counts, monthly, 2).rate, 92.56654, 5e-6);
}

TEST(ComputeIrr, TheToleranceFollowsTheDecimalsShown) {
    // The exact root is 7.7138472952; DISP 9 asks for an NPV within 10^-10.
    const Series s = series({{-1000, 1}, {300, 4}});
    FinanceRegisters regs = registersAt(1);
    EXPECT_NEAR(computeIRR(s.flows, s.counts, regs, 9).rate, 7.7138472952, 1e-9);
}

struct LossCase {
    Series series;
    double rate;  // by bisection
};

TEST(ComputeIrr, ALosingProjectAtOnePeriodAYearGetsItsNegativeRate) {
    const LossCase cases[] = {
        {series({{-1000, 1}, {300, 2}}), -28.210916542},
        {series({{-1000, 1}, {300, 1}}), -70.0},
        {series({{-1000, 1}, {100, 5}}), -19.401852019},
        {series({{-1000, 1}, {1, 200}}), -1.316718643},
    };
    for (const LossCase& c : cases) {
        FinanceRegisters regs = registersAt(1);
        const IrrResult result = computeIRR(c.series.flows, c.series.counts, regs, 2);
        ASSERT_TRUE(result.solved) << c.rate;
        // An NPV within 0.001 of 0 puts the rate within about 10^-5 of the root here.
        EXPECT_NEAR(result.rate, c.rate, 1e-4);
        EXPECT_TRUE(std::isfinite(regs.tvmPV));
    }
}

TEST(ComputeIrr, StartsFromThePreviousResult) {
    // Two roots, 10 % and 20 %: the start rate picks the one found.
    const Series s = series({{-100, 1}, {230, 1}, {-132, 1}});
    FinanceRegisters regs = registersAt(1);
    EXPECT_NEAR(computeIRR(s.flows, s.counts, regs, 2).rate, 10, 0.02);
    regs.irrRate = 25;
    EXPECT_NEAR(computeIRR(s.flows, s.counts, regs, 2).rate, 20, 0.02);
}

TEST(ComputeIrr, AStartAtOrBelowMinus100PercentAPeriodStartsAgainFromZero) {
    // A result at twelve periods a year, kept as the start after P/YR becomes 1: there the
    // NPV has no meaning (every factor infinite, or signs alternating).
    const Series s = series({{-1000, 1}, {500, 1}});
    for (double start : {-100.0, -600.0, -1200.0}) {
        FinanceRegisters regs = registersAt(1);
        regs.irrRate = start;
        const IrrResult result = computeIRR(s.flows, s.counts, regs, 2);
        ASSERT_TRUE(result.solved) << start;
        EXPECT_NEAR(result.rate, -50, 1e-4) << start;
    }
    // A gain as well: 1000 grows to 1500 in one year.
    const Series gain = series({{-1000, 1}, {1500, 1}});
    FinanceRegisters regs = registersAt(1);
    regs.irrRate = -600;
    const IrrResult result = computeIRR(gain.flows, gain.counts, regs, 2);
    ASSERT_TRUE(result.solved);
    EXPECT_NEAR(result.rate, 50, 1e-4);
}

TEST(ComputeIrr, AnInvestmentWhoseIterationStallsIsStillSolved) {
    // One payment out, then only receipts: exactly one rate, 48.506090536 % by bisection.
    // The end point at +100 % keeps its NPV for all 100 steps, which creep toward the rate
    // from below without reaching the tolerance.
    const Series s = series({{-51378, 1}, {25311, 7}, {19768, 7}, {10770, 4}, {9858, 1}});
    FinanceRegisters regs = registersAt(1);
    const IrrResult result = computeIRR(s.flows, s.counts, regs, 2);
    ASSERT_TRUE(result.solved);
    EXPECT_NEAR(result.rate, 48.506090536, 1e-5);
    EXPECT_EQ(regs.irrRate, result.rate);
    EXPECT_EQ(regs.tvmRate, result.rate);
    EXPECT_NEAR(regs.tvmPV, 0, 0.001);
}

TEST(ComputeIrr, AcceptsALastTrialThatIsARootToWorkingPrecision) {
    // Flows of 10^14 carry rounding noise in the NPV far above DISP 4's 10^-5, so the
    // iteration runs out of steps while standing on the root, 178.971204368 % a year.
    const Series s = series({{-6e14, 1}, {133333333333333.33, 4}, {133333333333333.33, 4}});
    FinanceRegisters regs = registersAt(12);
    const IrrResult result = computeIRR(s.flows, s.counts, regs, 4);
    ASSERT_TRUE(result.solved);
    EXPECT_EQ(result.steps, 100);
    EXPECT_NEAR(result.rate, 178.971204368, 1e-8);
    EXPECT_EQ(regs.irrRate, result.rate);
}

struct UnsolvedCase {
    const char* name;
    Series series;
    double periodsPerYear;
};

TEST(ComputeIrr, ReportsNoSolutionAndLeavesTheRegisters) {
    const UnsolvedCase cases[] = {
        {"no sign change", series({{100, 1}, {100, 3}}), 1},
        {"no sign change, monthly", series({{100, 1}, {100, 3}}), 12},
        {"only losses", series({{-100, 1}, {-100, 3}}), 1},
        // The NPV runs from −∞ to +∞ across −100 % a period: a change of sign, but no rate.
        {"only losses, trials at the pole", series({{-400, 1}, {-100, 1}}), 1},
        {"only losses, a trial just above the pole", series({{-2602.27, 1}, {-91.91, 1}}), 1},
        {"all flows 0: fb equals fa", series({}), 1},
        {"zero periods a year", series({{-1000, 1}, {300, 4}}), 0},
    };
    for (const UnsolvedCase& c : cases) {
        FinanceRegisters regs = registersAt(c.periodsPerYear, 6.5);
        regs.tvmPV = 4321;
        regs.irrRate = 3;
        const IrrResult result = computeIRR(c.series.flows, c.series.counts, regs, 2);
        EXPECT_FALSE(result.solved) << c.name;
        EXPECT_EQ(regs.tvmRate, 6.5) << c.name;
        EXPECT_EQ(regs.tvmPV, 4321) << c.name;
        EXPECT_EQ(regs.irrRate, 3) << c.name;
    }
}

}  // namespace
}  // namespace zantor
