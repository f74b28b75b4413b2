// The TVM solvers on their own, against values worked out by hand from the TVM equation.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "finance/tvm.h"

namespace zantor {
namespace {

FinanceRegisters loan(double n, double rate, double pv, double pmt, double fv, double p = 12) {
    FinanceRegisters regs;
    regs.tvmN = n;
    regs.tvmRate = rate;
    regs.tvmPV = pv;
    regs.tvmPMT = pmt;
    regs.tvmFV = fv;
    regs.periodsPerYear = p;
    return regs;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

enum class Solve { kN, kPV, kPMT, kFV };

SolveResult run(Solve which, FinanceRegisters& regs, bool begin) {
    switch (which) {
        case Solve::kN:
            return solveN(regs, begin);
        case Solve::kPV:
            return solvePV(regs, begin);
        case Solve::kPMT:
            return solvePMT(regs, begin);
        case Solve::kFV:
            return solveFV(regs, begin);
    }
    return {0, false};
}

struct FormulaCase {
    const char* name;
    Solve which;
    FinanceRegisters regs;
    bool begin;
    double expected;
};

TEST(TvmFormulas, SolveEachRegisterFromTheOtherFour) {
    const FormulaCase cases[] = {
        {"mortgage payment", Solve::kPMT, loan(360, 6, 100000, 0, 0), false, -599.5505251527569},
        {"payment, END", Solve::kPMT, loan(12, 12, 1000, 0, 0), false, -88.84878867834162},
        {"payment, BEGIN", Solve::kPMT, loan(12, 12, 1000, 0, 0), true, -87.96909770132834},
        {"mortgage principal", Solve::kPV, loan(360, 6, 0, -599.55, 0), false, 99999.91240892386},
        {"lease principal, BEGIN", Solve::kPV, loan(60, 9, 0, -250, -5000), true,
         15327.166948556656},
        {"no periods: PV is -FV", Solve::kPV, loan(0, 6, 0, -599.55, 500), false, -500},
        {"saving with a deposit", Solve::kFV, loan(120, 5, -1000, -100, 0), false, 17175.237442257},
        {"yearly compounding", Solve::kFV, loan(10, 7, -1000, 0, 0, 1), false, 1967.1513572895665},
        {"mortgage term", Solve::kN, loan(0, 6, 100000, -599.55, 0), false, 360.0008820660839},
        {"saving term, BEGIN", Solve::kN, loan(0, 8, -2000, -150, 30000), true, 114.21242517699667},
        // A rate so small that 1 + i is 1 in doubles still has its answers, next to those of
        // no interest at all.
        {"tiny rate: PV", Solve::kPV, loan(100, 1e-13, 0, -10, 0), false, 1000},
        {"tiny rate: PMT", Solve::kPMT, loan(100, 1e-13, 1000, 0, 0), false, -10},
        {"tiny rate: FV", Solve::kFV, loan(100, 1e-13, -1000, -10, 0), false, 2000},
        {"tiny rate: N", Solve::kN, loan(0, 1e-13, 1000, -10, 0), false, 100},
        {"tiny rate: N, BEGIN", Solve::kN, loan(0, 1e-13, 1000, -10, -500), true, 50},
    };
    for (const FormulaCase& c : cases) {
        FinanceRegisters regs = c.regs;
        const SolveResult r = run(c.which, regs, c.begin);
        EXPECT_TRUE(r.ok) << c.name;
        EXPECT_NEAR(r.value, c.expected, 1e-9 * std::fabs(c.expected)) << c.name;
    }
}

TEST(TvmFormulas, SolvingNAlsoGivesTheYears) {
    FinanceRegisters regs = loan(0, 6, 100000, -599.55, 0);
    regs.tvmYears = 99;
    ASSERT_TRUE(solveN(regs, false).ok);
    EXPECT_NEAR(regs.tvmYears, 30.00007350550699, 1e-9);
}

struct FailureCase {
    const char* name;
    Solve which;
    FinanceRegisters regs;
    bool begin;
};

TEST(TvmFormulas, UnsolvableProblemsKeepTheRegister) {
    const FailureCase cases[] = {
        {"N at zero interest", Solve::kN, loan(7, 0, 1000, -100, 0), false},
        {"PV at zero interest", Solve::kPV, loan(7, 0, 11, -100, 0), false},
        {"PMT at zero interest", Solve::kPMT, loan(7, 0, 1000, -13, 0), false},
        {"FV at zero interest", Solve::kFV, loan(7, 0, 1000, -100, 17), false},
        {"PMT over no periods", Solve::kPMT, loan(0, 6, 1000, -13, 0), false},
        {"FV over no periods", Solve::kFV, loan(0, 6, 1000, -100, 17), false},
        {"PMT, BEGIN, rate of -100 % a period", Solve::kPMT, loan(12, -1200, 1000, -13, 0), true},
        {"N, rate of -100 % a period", Solve::kN, loan(7, -1200, 1000, -100, 0), false},
        {"N, payments that only balance FV", Solve::kN, loan(7, 12, 1000, 10, 1000), false},
        {"N, PV and FV of one sign and no payment", Solve::kN, loan(7, 6, 1000, 0, 2000), false},
        {"PMT between infinite amounts", Solve::kPMT, loan(12, 6, kInf, -13, -kInf), false},
    };
    for (const FailureCase& c : cases) {
        FinanceRegisters regs = c.regs;
        const FinanceRegisters before = regs;
        const SolveResult r = run(c.which, regs, c.begin);
        EXPECT_FALSE(r.ok) << c.name;
        const double current = c.which == Solve::kN     ? before.tvmN
                               : c.which == Solve::kPV  ? before.tvmPV
                               : c.which == Solve::kPMT ? before.tvmPMT
                                                        : before.tvmFV;
        EXPECT_EQ(r.value, current) << c.name;
        EXPECT_EQ(regs.tvmYears, before.tvmYears) << c.name;
    }
}

TEST(TvmResidual, IsTheLeftSideOfTheEquation) {
    const FinanceRegisters regs = loan(360, 0, 100000, -599.5505251527569, 0);
    EXPECT_NEAR(tvmResidual(regs, false, 0.06), 0, 1e-6);
    // Yearly: 1000 grows to 1967.15 at 7 %.
    EXPECT_NEAR(tvmResidual(loan(10, 0, -1000, 0, 1967.1513572895665, 1), false, 0.07), 0, 1e-9);
}

TEST(TvmResidual, StaysAccurateAtTinyRates) {
    // At a rate near zero the residual tends to PV + N × PMT + FV, here -4000; rounding
    // noise in 1 − (1 + j)^−N must not turn it positive.
    const FinanceRegisters regs = loan(120, 0, 0, 100, -16000);
    for (double x : {1e-6, 1e-10, 1.5e-15, 1e-16, 1e-20}) {
        EXPECT_NEAR(tvmResidual(regs, false, x), -4000, 1) << x;
    }
}

struct RateCase {
    const char* name;
    FinanceRegisters regs;
    bool begin;
    int digits;
    double expected;  // percent per year, or kNoRate
    double tolerance;
};

TEST(SolveRate, FindsTheRate) {
    const RateCase cases[] = {
        // The two worked examples, to the digits the search gives.
        {"30-year mortgage", loan(360, 0, 100000, -599.55, 0), false, 2, 5.999992, 1e-6},
        {"yearly growth", loan(10, 0, -1000, 0, 2000, 1), false, 2, 7.177349, 1e-6},
        // Rates below the start rate, which a search that only doubles never brackets.
        {"0.9 % car loan", loan(60, 0, 20000, -341.01, 0), false, 2, 0.899470, 1e-5},
        {"loan with a balloon", loan(24, 0, -1000, -100, 3600), false, 2, 4.491478, 1e-5},
        {"0.5 % lease, BEGIN", loan(36, 0, 30000, -839.42, 0), true, 2, 0.499771, 1e-5},
        {"0.9 % lease with residual, BEGIN", loan(36, 0, 30000, -816.92, -1000), true, 2, 0.900092,
         1e-5},
        // A saving plan has no PV but has a rate.
        {"saving plan", loan(120, 0, 0, -100, 16000), false, 2, 5.557179, 1e-5},
        {"saving plan, BEGIN", loan(120, 0, 0, -100, 16000), true, 2, 5.472755, 1e-5},
        {"saving plan, signs reversed", loan(120, 0, 0, 100, -16000), false, 2, 5.557179, 1e-5},
        // Rates whose false-position refinement stalls at one end of its bracket in both
        // directions: the rate is still found.
        {"lump sum repaid after half-yearly receipts", loan(5, 0, 1000, 6875.52, -41371.34, 2),
         false, 2, 15.000005, 1e-5},
        {"30 % borrowing at DISP 9", loan(360, 0, -494505.64, 12364.62, -79376.44), false, 9,
         30.0000024, 1e-6},
        {"quarterly saving with a deposit, BEGIN, DISP 0", loan(36, 0, 5000, -643.41, 47825.84, 4),
         true, 0, 29.99959, 2e-3},
        // Two rates, 11.12 % and 16.05 %, with the residual positive on both sides of them:
        // no trial of either direction lands between them; the lower one is found.
        {"two rates close together", loan(5, 0, 5000, -3202.2, 11519.35, 1), false, 2, 11.11778,
         1e-4},
        // Start rate 0 ends the search with 0.
        {"FV equal to N × PMT", loan(10, 3, 1000, 50, 500), false, 2, 0, 0},
        {"saving plan that earns nothing", loan(120, 3, 0, -100, 12000), false, 2, 0, 0},
        // No positive rate at all.
        {"money lost", loan(10, 3, -1000, 0, 500, 1), false, 2, kNoRate, 0},
        {"saving plan that loses", loan(120, 3, 0, -100, 11000), false, 2, kNoRate, 0},
        {"payments in both directions", loan(12, 3, 1000, 100, 0), false, 2, kNoRate, 0},
        {"no periods", loan(0, 3, 1000, -100, 5), false, 2, kNoRate, 0},
    };
    for (const RateCase& c : cases) {
        const SolveResult r = solveRate(c.regs, c.begin, c.digits);
        EXPECT_TRUE(r.ok) << c.name;
        EXPECT_NEAR(r.value, c.expected, c.tolerance) << c.name;
    }
}

TEST(SolveRate, ToleranceFollowsTheDisplayedDecimals) {
    // A coarser DISP stops the refinement sooner: the residual at the answer is within a tenth
    // of the last decimal shown.
    FinanceRegisters regs = loan(360, 0, 100000, -599.55, 0);
    for (int digits : {0, 2, 5, 9}) {
        const SolveResult r = solveRate(regs, false, digits);
        ASSERT_TRUE(r.ok) << digits;
        EXPECT_LE(std::fabs(tvmResidual(regs, false, r.value / 100)), std::pow(10.0, -(digits + 1)))
            << digits;
    }
}

TEST(SolveRate, NothingToStartFromIsAnError) {
    FinanceRegisters regs = loan(120, 4.25, 0, 0, 16000);
    const SolveResult r = solveRate(regs, false, 2);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.value, 4.25);
    regs = loan(0, 4.25, 0, -100, 16000);
    EXPECT_FALSE(solveRate(regs, false, 2).ok);
}

}  // namespace
}  // namespace zantor
