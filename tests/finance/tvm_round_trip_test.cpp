// Solving one of N, PV, PMT and FV from the others and then another one back must give the
// value it had, to the digits the display shows, for registers of every size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>

#include "finance/tvm.h"

namespace zantor {
namespace {

enum class Reg { kN, kPV, kPMT, kFV };
constexpr Reg kRegs[] = {Reg::kN, Reg::kPV, Reg::kPMT, Reg::kFV};
constexpr const char* kRegNames[] = {"N", "PV", "PMT", "FV"};

double& slot(FinanceRegisters& regs, Reg r) {
    switch (r) {
        case Reg::kN:
            return regs.tvmN;
        case Reg::kPV:
            return regs.tvmPV;
        case Reg::kPMT:
            return regs.tvmPMT;
        case Reg::kFV:
            break;
    }
    return regs.tvmFV;
}

SolveResult solve(Reg r, FinanceRegisters& regs, bool begin) {
    switch (r) {
        case Reg::kN:
            return solveN(regs, begin);
        case Reg::kPV:
            return solvePV(regs, begin);
        case Reg::kPMT:
            return solvePMT(regs, begin);
        case Reg::kFV:
            break;
    }
    return solveFV(regs, begin);
}

// How much of the equation each register moves: its term, and for N the change of the
// residual per relative change of N. A register whose share is below rounding of the largest
// term has no digits left to recover (nor one whose term is too small for a double), so it
// is not asked for.
double shareOf(Reg r, const FinanceRegisters& regs, bool begin) {
    const double i = regs.tvmRate / (regs.periodsPerYear * 100.0);
    const double k = begin ? 1 + i : 1;
    const double lnBase = std::log1p(i);
    const double v = std::exp(-regs.tvmN * lnBase);
    const double annuity = -std::expm1(-regs.tvmN * lnBase) / i;
    const double terms[] = {
        regs.tvmN * lnBase * (regs.tvmFV - k * regs.tvmPMT / i) * v,
        regs.tvmPV,
        k * regs.tvmPMT * annuity,
        regs.tvmFV * v,
    };
    double largest = 0;
    for (int t = 1; t < 4; ++t) largest = std::max(largest, std::fabs(terms[t]));
    if (largest == 0) return 0;
    return std::fabs(terms[static_cast<int>(r)]) / largest;
}

// The display shows twelve digits, and two decimals at the default DISP 2.
bool sameToTheDigitsShown(double got, double want) {
    return std::fabs(got - want) <= std::max(0.005, 5e-12 * std::fabs(want));
}

double logUniform(std::mt19937_64& rng, double lowExp, double highExp) {
    return std::pow(10.0, std::uniform_real_distribution<double>(lowExp, highExp)(rng));
}

double signed_(std::mt19937_64& rng, double x) {
    return std::bernoulli_distribution(0.5)(rng) ? x : -x;
}

constexpr double kPeriods[] = {1, 2, 4, 12, 52, 365};

// Loans, savings and leases as people key them.
FinanceRegisters realistic(std::mt19937_64& rng) {
    FinanceRegisters regs;
    regs.periodsPerYear = kPeriods[std::uniform_int_distribution<int>(0, 4)(rng)];
    regs.tvmN = std::uniform_int_distribution<int>(1, 480)(rng);
    regs.tvmRate = std::round(std::uniform_real_distribution<double>(0.1, 25)(rng) * 100) / 100;
    regs.tvmPV = signed_(rng, std::round(logUniform(rng, 2, 6) * 100) / 100);
    regs.tvmPMT = signed_(rng, std::round(logUniform(rng, 1, 4) * 100) / 100);
    regs.tvmFV = signed_(rng, std::round(logUniform(rng, 0, 6) * 100) / 100);
    return regs;
}

// Any sizes: tiny and huge amounts, rates from a millionth of a percent to thousands, losses
// down toward −100 % a period, terms from a fraction of a period to a hundred thousand.
FinanceRegisters extreme(std::mt19937_64& rng) {
    FinanceRegisters regs;
    regs.periodsPerYear = kPeriods[std::uniform_int_distribution<int>(0, 5)(rng)];
    regs.tvmN = logUniform(rng, -2, 5);
    const double periodic = std::bernoulli_distribution(0.8)(rng)
                                ? logUniform(rng, -10, 1.5)
                                : -logUniform(rng, -10, std::log10(0.95));
    regs.tvmRate = periodic * regs.periodsPerYear * 100;
    auto amount = [&] {
        return std::bernoulli_distribution(0.15)(rng) ? 0.0 : signed_(rng, logUniform(rng, -9, 12));
    };
    regs.tvmPV = amount();
    regs.tvmPMT = amount();
    regs.tvmFV = amount();
    return regs;
}

struct Tally {
    int checked = 0;
    int wrong = 0;
    std::ostringstream firstWrong;
};

// Solves `first`, then each other register back from the registers that gives.
void roundTrip(const FinanceRegisters& drawn, bool begin, Reg first, Tally& tally) {
    FinanceRegisters regs = drawn;
    const SolveResult x = solve(first, regs, begin);
    // A value below the normal doubles (0 among them) may have lost its digits to underflow,
    // not to the solver.
    if (!x.ok || !(std::fabs(x.value) >= std::numeric_limits<double>::min())) return;
    if (!std::isfinite(x.value)) return;
    slot(regs, first) = x.value;
    for (Reg back : kRegs) {
        if (back == first || !(shareOf(back, regs, begin) >= 1e-3)) continue;
        FinanceRegisters again = regs;
        const double want = slot(regs, back);
        const SolveResult y = solve(back, again, begin);
        ++tally.checked;
        if (y.ok && sameToTheDigitsShown(y.value, want)) continue;
        if (tally.wrong++ == 0) {
            tally.firstWrong.precision(17);
            tally.firstWrong << "N " << drawn.tvmN << " I/YR " << drawn.tvmRate << " PV "
                             << drawn.tvmPV << " PMT " << drawn.tvmPMT << " FV " << drawn.tvmFV
                             << " P/YR " << drawn.periodsPerYear << (begin ? " BEGIN" : "")
                             << ": solved " << kRegNames[static_cast<int>(first)] << " = "
                             << x.value << ", then " << kRegNames[static_cast<int>(back)] << " = "
                             << (y.ok ? y.value : NAN) << " for " << want;
        }
    }
}

struct Kind {
    const char* name;
    FinanceRegisters (*draw)(std::mt19937_64&);
};

TEST(TvmRoundTrip, SolvingBackGivesTheValueShown) {
    for (const Kind& kind : {Kind{"realistic", realistic}, Kind{"extreme", extreme}}) {
        std::mt19937_64 rng(20261224);
        Tally tally;
        for (int draw = 0; draw < 20000; ++draw) {
            const FinanceRegisters regs = kind.draw(rng);
            const bool begin = std::bernoulli_distribution(0.3)(rng);
            for (Reg first : kRegs) roundTrip(regs, begin, first, tally);
        }
        EXPECT_GT(tally.checked, 20000) << kind.name;
        EXPECT_EQ(tally.wrong, 0) << kind.name << ": " << tally.wrong << " of " << tally.checked
                                  << " round trips wrong; the first: " << tally.firstWrong.str();
    }
}

}  // namespace
}  // namespace zantor
