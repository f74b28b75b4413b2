// IRR/YR shows a rate only where there is one: above −100 % a period, at a root of the NPV.
// At a huge rate every flow is discounted to within the tolerance, and below −100 % a period
// the signs of the terms alternate; neither is a rate. The same series with a rate keep it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "finance/cash_flows.h"

namespace zantor {
namespace {

struct IrrCase {
    const char* name;
    std::vector<std::pair<double, int32_t>> flows;  // CF0 first; (flow, count)
    double periodsPerYear;
    double startRate;  // the last IRR/YR, where the iteration starts
    bool solved;
    double rate;  // percent per year, to the shown decimals (DISP 2)
};

void PrintTo(const IrrCase& c, std::ostream* os) {
    *os << c.name;
}

IrrResult solve(const IrrCase& c) {
    CashFlows flows{};
    FlowCounts counts{};
    int j = 0;
    for (const auto& [flow, count] : c.flows) {
        flows[j] = flow;
        counts[j] = count;
        ++j;
    }
    FinanceRegisters regs;
    regs.periodsPerYear = c.periodsPerYear;
    regs.irrRate = c.startRate;
    return computeIRR(flows, counts, regs, 2);
}

class IrrRates : public ::testing::TestWithParam<IrrCase> {};

TEST_P(IrrRates, ShowOnlyRealRates) {
    const IrrCase& c = GetParam();
    const IrrResult r = solve(c);
    ASSERT_EQ(r.solved, c.solved) << "rate " << r.rate;
    if (c.solved) {
        EXPECT_NEAR(r.rate, c.rate, 0.005);
    }
}

constexpr double kNone = 0;

INSTANTIATE_TEST_SUITE_P(
    NoRate, IrrRates,
    ::testing::Values(
        // The same project one period later: a leading 0 must not make a rate of it.
        IrrCase{
            "LeadingZeroYearly", {{0, 1}, {-1000, 1}, {2500, 1}, {-2000, 1}}, 1, 0, false, kNone},
        IrrCase{
            "LeadingZeroMonthly", {{0, 1}, {-1000, 1}, {2500, 1}, {-2000, 1}}, 12, 0, false, kNone},
        IrrCase{"ThreeLeadingZeros",
                {{0, 1}, {0, 2}, {-1000, 1}, {2500, 1}, {-2000, 1}},
                1,
                0,
                false,
                kNone},
        IrrCase{"LeadingZeroStartAbove",
                {{0, 1}, {-1000, 1}, {2500, 1}, {-2000, 1}},
                1,
                35,
                false,
                kNone},
        IrrCase{"LeadingZeroStartBelow",
                {{0, 1}, {-1000, 1}, {2500, 1}, {-2000, 1}},
                12,
                -60,
                false,
                kNone},
        // Tiny flows lie within the tolerance at every rate; huge ones nowhere.
        IrrCase{"TinyFlows", {{0, 1}, {-0.001, 1}, {0.0025, 1}, {-0.002, 1}}, 1, 0, false, kNone},
        IrrCase{"TinyFlowsMonthly", {{-0.001, 1}, {0.0025, 1}, {-0.002, 1}}, 12, 0, false, kNone},
        IrrCase{"HugeFlows", {{0, 1}, {-1e12, 1}, {2.5e12, 1}, {-2e12, 1}}, 12, 0, false, kNone},
        // A loss whose NPV is below −31,000 at every rate above −100 % a period; the
        // iteration's trial lies below it, where 1 + i is negative.
        IrrCase{"BelowMinus100Yearly",
                {{-36000, 1}, {7968, 2}, {-11852, 1}, {-2201, 1}},
                1,
                0,
                false,
                kNone},
        IrrCase{"BelowMinus100Quarterly",
                {{-36000, 1}, {7968, 2}, {-11852, 1}, {-2201, 1}},
                4,
                0,
                false,
                kNone}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    RateBehindLeadingZeros, IrrRates,
    ::testing::Values(
        // −1000 then 1100 a period later is 10 % wherever the project starts.
        IrrCase{"Plain", {{-1000, 1}, {1100, 1}}, 1, 0, true, 10},
        IrrCase{"OneZero", {{0, 1}, {-1000, 1}, {1100, 1}}, 1, 0, true, 10},
        IrrCase{"TwelveZeros", {{0, 1}, {0, 12}, {-1000, 1}, {1100, 1}}, 1, 0, true, 10},
        IrrCase{"TwelveZerosMonthly", {{0, 1}, {0, 12}, {-1000, 1}, {1100, 1}}, 12, 0, true, 120},
        // 12 zeros, −3.54, then 0.54 for twelve periods: about 10.79 % a year.
        IrrCase{"SmallAnnuity", {{0, 1}, {0, 12}, {-3.54, 1}, {0.54, 12}}, 1, 0, true, 10.79},
        // A loss: −6.87 back as 2.45 over seven periods.
        IrrCase{"LossBehindZeros",
                {{0, 1},
                 {0, 12},
                 {-6.87, 1},
                 {0.55, 1},
                 {0.03, 1},
                 {0.31, 1},
                 {0.72, 1},
                 {0.62, 1},
                 {0.22, 1}},
                1,
                -36.5347,
                true,
                -23.08}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zantor
