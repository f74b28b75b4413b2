#include "finance/tvm.h"

#include <cmath>

#include "finance/bisect.h"

namespace zantor {
namespace {

struct Factors {
    double i;         // periodic rate
    double v;         // discount factor over N periods
    double oneLessV;  // 1 − v
    double k;         // timing factor
};

Factors factorsOf(const FinanceRegisters& regs, bool beginMode) {
    const double i = regs.tvmRate / (regs.periodsPerYear * 100.0);
    const double k = beginMode ? 1.0 + i : 1.0;
    if (!(i > -1.0)) {
        const double v = std::pow(1.0 + i, -regs.tvmN);
        return {i, v, 1.0 - v, k};
    }
    // At a small rate 1 + i keeps few of its digits, or none (then v is 1 and PV solves to
    // 0): the logarithm and exponential of small arguments keep them.
    const double exponent = -regs.tvmN * std::log1p(i);
    return {i, std::exp(exponent), -std::expm1(exponent), k};
}

SolveResult solved(double value, double current) {
    // A value that is not a number (infinite registers meeting) answers nothing.
    if (std::isnan(value)) return {current, false};
    return {value, true};
}

SolveResult failed(double current) {
    return {current, false};
}

}  // namespace

SolveResult solvePMT(const FinanceRegisters& regs, bool beginMode) {
    const Factors f = factorsOf(regs, beginMode);
    if (f.i == 0 || (beginMode && f.k == 0) || f.oneLessV == 0) return failed(regs.tvmPMT);
    return solved(-(regs.tvmPV + regs.tvmFV * f.v) / (f.k * f.oneLessV / f.i), regs.tvmPMT);
}

SolveResult solvePV(const FinanceRegisters& regs, bool beginMode) {
    const Factors f = factorsOf(regs, beginMode);
    if (f.i == 0) return failed(regs.tvmPV);
    return solved(-regs.tvmPMT * f.k * f.oneLessV / f.i - regs.tvmFV * f.v, regs.tvmPV);
}

SolveResult solveFV(const FinanceRegisters& regs, bool beginMode) {
    const Factors f = factorsOf(regs, beginMode);
    if (f.i == 0 || f.oneLessV == 0) return failed(regs.tvmFV);
    return solved((-regs.tvmPMT * f.k * f.oneLessV / f.i - regs.tvmPV) / f.v, regs.tvmFV);
}

SolveResult solveN(FinanceRegisters& regs, bool beginMode) {
    const Factors f = factorsOf(regs, beginMode);
    if (f.i == 0 || 1.0 + f.i <= 0) return failed(regs.tvmN);
    // g is a ratio of amounts. Amounts near the largest double would overflow i × FV, so such
    // amounts are scaled down by a power of two first, which changes none of their digits.
    const double largest =
        std::fmax(std::fabs(regs.tvmPV), std::fmax(std::fabs(regs.tvmPMT), std::fabs(regs.tvmFV)));
    const double scale =
        largest > 0x1p512 && std::isfinite(largest) ? std::ldexp(1.0, -std::ilogb(largest)) : 1.0;
    const double pv = regs.tvmPV * scale;
    const double pmt = regs.tvmPMT * scale;
    const double fv = regs.tvmFV * scale;
    const double d = f.i * fv - f.k * pmt;
    if (d == 0) return failed(regs.tvmN);
    const double g = (-f.i * pv - f.k * pmt) / d;
    if (!(g > 0)) return failed(regs.tvmN);
    // g − 1 = −i × (PV + FV) ÷ d exactly. Near g = 1 (a small rate) g itself keeps few of the
    // digits of g − 1, so ln g is taken as log1p(g − 1), and a small rate keeps its digits
    // instead of giving ln 1 ÷ ln 1. Far from 1 it is g that is exact and g − 1 that cancels
    // (a long term at a high rate takes g to 10^-16): there ln g is log(g).
    const double gLessOne = -f.i * (pv + fv) / d;
    const double logG = std::fabs(gLessOne) < 0.5 ? std::log1p(gLessOne) : std::log(g);
    const SolveResult n = solved(-logG / std::log1p(f.i), regs.tvmN);
    if (n.ok) regs.tvmYears = n.value / regs.periodsPerYear;
    return n;
}

double tvmResidual(const FinanceRegisters& regs, bool beginMode, double x) {
    const double j = x / regs.periodsPerYear;
    const double k = beginMode ? 1.0 + j : 1.0;
    if (!(j > -1.0)) {
        const double w = std::pow(1.0 + j, -regs.tvmN);
        return regs.tvmPV + regs.tvmFV * w + regs.tvmPMT * k * (1.0 - w) / j;
    }
    // 1 + j loses the digits of a small rate, and 1 − w then holds mostly rounding noise, so
    // that the search, halving toward 0, meets sign changes that are not there. The
    // logarithm and exponential of small arguments keep them.
    const double exponent = -regs.tvmN * std::log1p(j);
    const double w = std::exp(exponent);
    const double oneLessW = -std::expm1(exponent);
    return regs.tvmPV + regs.tvmFV * w + regs.tvmPMT * k * oneLessW / j;
}

namespace {

constexpr int kMaxTrials = 100;

// The search for I/YR: one trial rate x0 with residual f0, then trial rates halved or doubled
// from x0 until the residual changes sign, then a false-position refinement inside that
// bracket. Only rates above zero are tried.
class RateSearch {
  public:
    RateSearch(const FinanceRegisters& regs, bool beginMode, int digits)
        : regs_(regs), beginMode_(beginMode), tol_(std::pow(10.0, -(digits + 1))) {}

    double residual(double x) const { return tvmResidual(regs_, beginMode_, x); }
    bool closeEnough(double f) const { return std::fabs(f) < tol_; }

    // Searches one direction from (x0, f0): the annual rate as a fraction, or a negative
    // value when no sign change was found or the refinement did not settle.
    double searchFrom(double x0, double f0, bool halving) const {
        double xb = x0;
        double fb = f0;
        bool crossed = false;
        for (int trial = 1; trial <= kMaxTrials; ++trial) {
            xb = halving ? xb / 2 : xb * 2;
            fb = residual(xb);
            crossed = f0 < 0 ? fb >= 0 : fb <= 0;
            if (crossed) {
                if (trial == kMaxTrials) return -1;
                break;
            }
        }
        if (!crossed) return -1;
        if (closeEnough(fb)) return xb;
        return refine(x0, f0, xb, fb);
    }

    // The last resort when both directions gave up: rates from a millionth of a percent to a
    // million percent a year, each 9 % above the last, are tried for a sign change (a loan may
    // have two rates close together, with no change between them), and the first one found
    // is halved down to the tolerance or to neighbouring doubles. The residual is continuous
    // for every rate above 0, so a sign change is always a rate; false position alone can
    // stall at one end of its bracket for more than its 100 steps.
    double scan() const {
        double lo = kLowestScanRate;
        double flo = residual(lo);
        while (lo < kHighestScanRate) {
            const double hi = lo * kScanStep;
            const double fhi = residual(hi);
            if (std::isfinite(flo) && std::isfinite(fhi) && (flo <= 0) != (fhi <= 0)) {
                return bisect(lo, flo, hi, fhi);
            }
            lo = hi;
            flo = fhi;
        }
        return -1;
    }

  private:
    static constexpr double kLowestScanRate = 1e-8;
    static constexpr double kHighestScanRate = 1e4;
    static constexpr double kScanStep = 1.0905077326652577;  // 2^(1/8)

    double bisect(double lo, double flo, double hi, double fhi) const {
        if (closeEnough(flo)) return lo;
        if (closeEnough(fhi)) return hi;
        const auto f = [this](double x) { return residual(x); };
        const auto close = [this](double, double value) { return closeEnough(value); };
        const BisectResult root = zantor::bisect(f, close, lo, flo, hi, fhi, 2 * kMaxTrials);
        // Neighbouring doubles: the sign change is as close to a rate as doubles get.
        return root.ok ? root.x : -1;
    }

    double refine(double a, double fa, double b, double fb) const {
        for (int step = 1; step <= kMaxTrials; ++step) {
            // Equal residuals give no next trial rate: this bracket has no answer to offer.
            if (fb == fa) return -1;
            const double c = std::fabs((fb * a - b * fa) / (fb - fa));
            if (c == 0) return 0;  // the residual is undefined at 0: the answer is 0
            const double fc = residual(c);
            if (std::fabs(fc) <= tol_) return step == kMaxTrials ? -1 : c;
            if (fc < 0 && fa < 0) {
                a = c;
                fa = fc;
            } else {
                b = c;
                fb = fc;
            }
        }
        return -1;
    }

    const FinanceRegisters& regs_;
    bool beginMode_;
    double tol_;
};

}  // namespace

SolveResult solveRate(const FinanceRegisters& regs, bool beginMode, int digits) {
    const double payments = regs.tvmN * regs.tvmPMT;
    double x0;
    if (regs.tvmPV != 0) {
        x0 = std::fabs((regs.tvmFV - payments) / regs.tvmPV) * 0.01;
    } else if (payments != 0) {
        // A saving plan has no present value to scale by: start from what the payments
        // earn, as a fraction of what was paid in. Gaining nothing is a rate of 0.
        x0 = std::fabs((regs.tvmFV + payments) / payments) * 0.01;
    } else {
        return failed(regs.tvmRate);
    }
    if (!std::isfinite(x0)) return {kNoRate, true};
    // The residual is undefined at 0; such a start ends the solve with the answer 0.
    if (x0 == 0) return {0.0, true};

    const RateSearch search(regs, beginMode, digits);
    const double f0 = search.residual(x0);
    if (search.closeEnough(f0)) return {100.0 * x0, true};
    if (std::isnan(f0)) return {kNoRate, true};

    // The first direction is the one the signs suggest; a rate on the other side of the
    // start (a loan far cheaper than its payments suggest) is found by going back.
    const bool halveFirst = f0 < 0 && regs.tvmPMT > 0;
    double x = search.searchFrom(x0, f0, halveFirst);
    if (x < 0) x = search.searchFrom(x0, f0, !halveFirst);
    if (x < 0) x = search.scan();
    if (x < 0) return {kNoRate, true};
    return {100.0 * x, true};
}

}  // namespace zantor
