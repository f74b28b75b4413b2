// amortize: the worked schedules, the range rules, and the stretches it adds at once checked
// bit for bit against paying every period one by one.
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

FinanceRegisters loan(double rate, double pv, double pmt, double p = 12) {
    FinanceRegisters regs;
    regs.tvmRate = rate;
    regs.tvmPV = pv;
    regs.tvmPMT = pmt;
    regs.periodsPerYear = p;
    regs.tvmN = 77;  // N and FV play no part
    regs.tvmFV = -55;
    return regs;
}

AmortTotals amortized(const FinanceRegisters& regs, bool begin, int digits, int32_t first,
                      int32_t last) {
    AmortTotals t{-1, -1, -1};
    EXPECT_TRUE(amortize(regs, begin, digits, {first, last}, t));
    return t;
}

// The schedule paid one period at a time, as the calculator defines it.
AmortTotals paidPeriodByPeriod(const FinanceRegisters& regs, bool begin, int digits, int64_t first,
                               int64_t last) {
    const double i = regs.tvmRate / (regs.periodsPerYear * 100);
    const double pmt = roundDecimals(regs.tvmPMT, digits);
    double bal = roundDecimals(regs.tvmPV, digits);
    double prin = 0;
    double intr = 0;
    for (int64_t p = 1; p < first; ++p) {
        const double interest = begin && p == 1 ? 0 : roundDecimals(bal * i, digits);
        bal = bal + interest + pmt;
    }
    for (int64_t p = first; p <= last; ++p) {
        const double interest = begin && p == 1 ? 0 : roundDecimals(bal * i, digits);
        prin += interest + pmt;
        intr += std::copysign(std::fabs(interest), pmt);
        bal = bal + interest + pmt;
    }
    return {prin, intr, bal};
}

::testing::AssertionResult sameBits(const AmortTotals& got, const AmortTotals& want) {
    auto bits = [](double x) { return std::bit_cast<uint64_t>(x); };
    if (bits(got.principal) == bits(want.principal) && bits(got.interest) == bits(want.interest) &&
        bits(got.balance) == bits(want.balance)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << std::hexfloat << "got " << got.principal << " " << got.interest << " " << got.balance
           << ", period by period " << want.principal << " " << want.interest << " "
           << want.balance;
}

struct WorkedCase {
    const char* name;
    bool begin;
    int32_t first, last;
    double principal, interest, balance;
};

TEST(Amortize, WorkedMortgage) {
    const FinanceRegisters regs = loan(6, 100000, -599.55);
    const WorkedCase cases[] = {
        {"first year", false, 1, 12, -1228.00, -5966.60, 98772.00},
        {"second year", false, 13, 24, -1303.75, -5890.85, 97468.25},
        {"first year, BEGIN", true, 1, 12, -1756.20, -5438.40, 98243.80},
    };
    for (const WorkedCase& c : cases) {
        const AmortTotals t = amortized(regs, c.begin, 2, c.first, c.last);
        EXPECT_NEAR(t.principal, c.principal, 1e-9) << c.name;
        EXPECT_NEAR(t.interest, c.interest, 1e-9) << c.name;
        EXPECT_NEAR(t.balance, c.balance, 1e-9) << c.name;
    }
}

TEST(Amortize, RangeRules) {
    const FinanceRegisters regs = loan(6, 100000, -599.55);
    // One BEGIN period: no interest yet, the principal is the payment.
    AmortTotals t = amortized(regs, true, 2, 1, 1);
    EXPECT_EQ(t.principal, -599.55);
    EXPECT_EQ(t.interest, 0);
    // A range that ends before it starts sums nothing but still gives the balance.
    t = amortized(regs, false, 2, 13, 12);
    EXPECT_EQ(t.principal, 0);
    EXPECT_EQ(t.interest, 0);
    EXPECT_NEAR(t.balance, 98772.00, 1e-9);
    // DISP 0 rounds PV, PMT and every interest to whole units: 100000 at 0.5 % less 600.
    t = amortized(regs, false, 0, 1, 1);
    EXPECT_EQ(t.interest, -500);
    EXPECT_EQ(t.principal, -100);
    EXPECT_EQ(t.balance, 99900);
    // Periods 0 and below, in a range that starts there, are paid like any other.
    EXPECT_TRUE(
        sameBits(amortized(regs, true, 2, -3, 5), paidPeriodByPeriod(regs, true, 2, -3, 5)));
}

TEST(Amortize, RefusesPeriodsPerYearOfZero) {
    AmortTotals t{1, 2, 3};
    EXPECT_FALSE(amortize(loan(6, 100000, -599.55, 0), false, 2, {1, 12}, t));
    EXPECT_EQ(t.principal, 1);
    EXPECT_EQ(t.balance, 3);
}

struct StretchCase {
    const char* name;
    FinanceRegisters regs;
    bool begin;
    int digits;
    int32_t first, last;
};

// Schedules where the interest stays the same for many periods: those are the ones worked
// a stretch at a time, and each must still match the one-by-one schedule bit for bit.
TEST(Amortize, StretchesMatchPeriodByPeriod) {
    const StretchCase cases[] = {
        {"no interest", loan(0, 100000, -599.55), false, 2, 1, 400000},
        {"no interest, range late", loan(0, 100000, -599.55), false, 2, 250000, 400000},
        {"interest-only loan", loan(12, 1000, -10), false, 2, 1, 400000},
        {"interest-only loan, BEGIN", loan(12, 1000, -10), true, 2, 5, 400000},
        {"interest rounds to zero at first", loan(0.0012, 1, 0.37), false, 2, 1, 600000},
        {"tiny rate, few interest steps", loan(0.000012, 4000000, 1.03), false, 2, 1, 500000},
        {"tiny negative rate", loan(-0.0012, 1e7, -3.01), false, 2, 1, 500000},
        {"negative rate settles", loan(-6, 100000, -599.55), false, 2, 1, 300000},
        {"mortgage past its end", loan(6, 100000, -599.55), false, 2, 300, 400000},
        {"DISP 0", loan(0.1, 100000, -1), false, 0, 1, 400000},
        {"DISP 9", loan(0.0000001, 0.5, 0.000000001), false, 9, 1, 400000},
        {"huge balance", loan(0, 1e17, 1.5), false, 2, 1, 400000},
        {"half-spacing payment", loan(0, 9007199254740992.0, 1), false, 2, 1, 1000},
        {"overflowing balance", loan(600, 1e300, -1), false, 2, 1, 100000},
        // Stretches of a few dozen periods, each ended where the interest moves on.
        {"interest steps every few dozen periods",
         loan(7.835522621250247e-06, 243176.9211926352, -0.0019435084245485296, 6), false, 9, 1,
         2000000},
        {"interest steps every few dozen periods, late range",
         loan(7.835522621250247e-06, 243176.9211926352, -0.0019435084245485296, 6), true, 9,
         1500000, 2000000},
    };
    for (const StretchCase& c : cases) {
        EXPECT_TRUE(sameBits(amortized(c.regs, c.begin, c.digits, c.first, c.last),
                             paidPeriodByPeriod(c.regs, c.begin, c.digits, c.first, c.last)))
            << c.name;
    }
}

TEST(Amortize, RandomSchedulesMatchPeriodByPeriod) {
    std::mt19937_64 rng(20261222);
    std::uniform_int_distribution<int> pick(0, 5);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int n = 0; n < 300; ++n) {
        const double rates[] = {0, 1e-5, 0.001, 0.5, 6, -3};
        const double rate = rates[pick(rng)] * unit(rng) * (pick(rng) == 0 ? 0 : 1);
        const double pv = std::pow(10.0, 8 * unit(rng)) * (unit(rng) < 0.3 ? -1 : 1);
        const double pmt = std::pow(10.0, 4 * unit(rng) - 2) * (unit(rng) < 0.7 ? -1 : 1);
        const int digits = pick(rng) == 0 ? 0 : 2 + pick(rng);
        const bool begin = unit(rng) < 0.3;
        const int32_t first = 1 + static_cast<int32_t>(3000 * unit(rng));
        const int32_t last = first + static_cast<int32_t>(20000 * unit(rng));
        const FinanceRegisters regs = loan(rate, pv, pmt);
        EXPECT_TRUE(sameBits(amortized(regs, begin, digits, first, last),
                             paidPeriodByPeriod(regs, begin, digits, first, last)))
            << "rate " << rate << " pv " << pv << " pmt " << pmt << " digits " << digits
            << (begin ? " BEGIN " : " END ") << first << "-" << last;
    }
}

TEST(Amortize, WholeIntegerRangeEnds) {
    // A zero-interest loan over every period an int can name: the balance falls by the
    // payment each period, and only the last rounding shows in the result.
    const FinanceRegisters regs = loan(0, 0, -1);
    const int32_t top = std::numeric_limits<int32_t>::max();
    const AmortTotals t = amortized(regs, false, 2, 1, top);
    EXPECT_EQ(t.balance, -static_cast<double>(top));
    EXPECT_EQ(t.principal, -static_cast<double>(top));
    EXPECT_EQ(t.interest, 0);
    const AmortTotals all = amortized(regs, false, 2, std::numeric_limits<int32_t>::min(), top);
    EXPECT_EQ(all.principal, -4294967296.0);
}

}  // namespace
}  // namespace zantor

namespace zantor {
namespace {

TEST(Amortize, GivesUpOnARangeThatCannotBeSkipped) {
    // 1e-8 a period on 1e12: the interest changes nearly every period for two billion periods,
    // so nothing can be added a stretch at a time. The schedule gives up instead of keeping
    // the window busy for a minute, and the totals are left as they were.
    const int32_t top = std::numeric_limits<int32_t>::max();
    AmortTotals t{1, 2, 3};
    EXPECT_FALSE(amortize(loan(0.000012, 1e12, -1), false, 2, {1, top}, t));
    EXPECT_EQ(t.principal, 1);
    EXPECT_EQ(t.interest, 2);
    EXPECT_EQ(t.balance, 3);
    // The same loan over an ordinary range is worked as always.
    EXPECT_TRUE(sameBits(amortized(loan(0.000012, 1e12, -1), false, 2, 1, 100000),
                         paidPeriodByPeriod(loan(0.000012, 1e12, -1), false, 2, 1, 100000)));
}

}  // namespace
}  // namespace zantor
