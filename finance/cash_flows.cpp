#include "finance/cash_flows.h"

#include <cmath>
#include <utility>

#include "finance/bisect.h"

namespace zantor {

namespace {

// Sum of cf ÷ (1 + i)^t for t = t0 + 1 … t0 + n, n ≥ 1. Periods are doubles: fourteen
// counts of two billion reach 3 × 10^10 periods.
double registerPresentValue(double cf, double i, double t0, double n) {
    const double base = 1.0 + i;
    if (base > 0) {
        // (1 + i)^-t0 × (1 − (1 + i)^-n) ÷ i, through log1p and expm1 so that rates near 0
        // lose no digits.
        const double logBase = std::log1p(i);
        const double discount = std::exp(-t0 * logBase);
        const double annuity = i == 0 ? n : -std::expm1(-n * logBase) / i;
        return cf * discount * annuity;
    }
    if (base == 0) return cf / base;  // every term is infinite, as each one divides by 0
    // A negative base alternates the signs: r^(t0+1) (1 − r^n) ÷ (1 − r) with r = 1 ÷ (1 + i).
    const double r = 1.0 / base;
    return cf * std::pow(r, t0) * r * (1.0 - std::pow(r, n)) / (1.0 - r);
}

double periodicRate(double ratePercent, double periodsPerYear) {
    return ratePercent / (periodsPerYear * 100);
}

}  // namespace

double netPresentValue(const CashFlows& flows, const FlowCounts& counts, double periodicRate) {
    double sum = flows[0];
    double periodsBefore = 0;
    for (int j = 1; j < kCashFlowCount; ++j) {
        if (counts[j] <= 0) continue;
        const double n = counts[j];
        // An empty register only moves the later flows; skipping it also avoids 0 × ∞ when
        // a discount factor overflows.
        if (flows[j] != 0) sum += registerPresentValue(flows[j], periodicRate, periodsBefore, n);
        periodsBefore += n;
    }
    return sum;
}

double computeNPV(const CashFlows& flows, const FlowCounts& counts, FinanceRegisters& regs,
                  bool* failed) {
    if (!(regs.periodsPerYear > 0)) {
        if (failed) *failed = true;
        return 0;
    }
    const double npv =
        netPresentValue(flows, counts, periodicRate(regs.tvmRate, regs.periodsPerYear));
    // An infinite I/YR or flow (keyed as 1E999) can give a value that is not a number: no NPV.
    if (std::isnan(npv)) {
        if (failed) *failed = true;
        return 0;
    }
    regs.tvmPV = npv;
    return regs.tvmPV;
}

namespace {

constexpr int kMaxSteps = 100;
// The second trials of a losing project at one period a year: per period, they leave this
// share of the start rate's distance to −100 %, stepping down toward it and stopping at
// 0.1 %, where the discount factors are still finite.
constexpr double kLossTrialShares[] = {0.99, 0.98, 0.96, 0.92, 0.84, 0.68, 0.36, 0.1, 0.01, 0.001};
// A last trial counts as a root when the NPV changes sign within this relative step of it:
// the twelfth significant digit, the last one the display can show.
constexpr double kRootStep = 1e-12;
// A trial whose NPV is within the tolerance is a rate only where the flows cancel: at a rate
// that discounts every flow away the NPV passes the absolute tolerance without any root near.
// Flows that cancel to this share of their own discounted size are a root as they stand.
constexpr double kCancelledShare = 1e-6;
// Otherwise a root must lie near: the NPV changes sign within twice the Newton step from the
// trial, the slope taken over this relative step.
constexpr double kSlopeStep = 1e-7;

class IrrSolver {
  public:
    IrrSolver(const CashFlows& flows, const FlowCounts& counts, double periodsPerYear)
        : flows_(flows), counts_(counts), periodsPerYear_(periodsPerYear) {
        for (int j = 0; j < kCashFlowCount; ++j) sizes_[j] = std::fabs(flows[j]);
    }

    // NPV at an annual rate given as a fraction, computed as I/YR = 100 × x would be.
    double npv(double annual) const {
        return netPresentValue(flows_, counts_, periodicRate(100 * annual, periodsPerYear_));
    }

    // The NPV changes sign within a rounding step of the trial.
    bool isRootToWorkingPrecision(double c, double fc) const {
        const double h = kRootStep * std::fmax(std::fabs(c), 1e-6);
        // At −100 % a period the NPV jumps from one infinity to the other: no rate there.
        if (!((c - h) / periodsPerYear_ > -1)) return false;
        const double below = npv(c - h);
        const double above = npv(c + h);
        if (!std::isfinite(fc) || !std::isfinite(below) || !std::isfinite(above)) return false;
        const double low = std::fmin(fc, std::fmin(below, above));
        const double high = std::fmax(fc, std::fmax(below, above));
        return low <= 0 && high >= 0;
    }

    // The trial c, with its NPV fc, is a rate within the tolerance: above −100 % a period,
    // |NPV| ≤ tol, and the flows cancel there.
    bool isCloseRate(double c, double fc, double tol) const {
        return c / periodsPerYear_ > -1 && std::fabs(fc) <= tol && cancels(c, fc);
    }

    // Sets b to the first loss trial below the start rate a whose NPV is positive and finite,
    // so that the two trials bracket the rate; returns its NPV. Without one, b is the last
    // finite trial and the iteration will report no solution unless it still finds one.
    double lossTrial(double a, double& b) const {
        double fb = npv(b);
        const double room = a / periodsPerYear_ + 1;  // per period, down to −100 %
        if (!(room > 0)) return fb;
        for (double share : kLossTrialShares) {
            const double trial = (room * share - 1) * periodsPerYear_;
            const double f = npv(trial);
            if (!std::isfinite(f)) break;
            b = trial;
            fb = f;
            if (f > 0) break;
        }
        return fb;
    }

    // a … b holds a rate: both above −100 % a period, where the NPV is continuous, and their
    // NPVs of opposite signs. (An extrapolated trial may lie below −100 % a period, where the
    // signs alternate and mean nothing.)
    bool brackets(double a, double fa, double b, double fb) const {
        const bool continuous = a / periodsPerYear_ > -1 && b / periodsPerYear_ > -1;
        return continuous && std::isfinite(fa) && std::isfinite(fb) &&
               ((fa < 0 && fb > 0) || (fa > 0 && fb < 0));
    }

    // Halves the bracket a … b until an NPV is within tol or the two ends are neighbouring
    // doubles; c and fc are then the rate and its NPV. False only if an NPV is not a number.
    bool bisect(double a, double fa, double b, double fb, double tol, double& c, double& fc) const {
        const auto f = [this](double x) { return npv(x); };
        const auto close = [this, tol](double x, double value) {
            return isCloseRate(x, value, tol);
        };
        const BisectResult root = zantor::bisect(f, close, a, fa, b, fb, 4 * kMaxSteps);
        if (!root.ok) return false;
        c = root.x;
        fc = root.fx;
        if (root.close) return true;
        // The kept NPVs may have been scaled by the iteration before: work the answer's afresh.
        fc = npv(c);
        return std::isfinite(fc);
    }

  private:
    // The flows' present values added without their signs: what the NPV is measured against.
    double flowSize(double annual) const {
        return netPresentValue(sizes_, counts_, periodicRate(100 * annual, periodsPerYear_));
    }

    // The discounted flows cancel at c: to a small share of their size, or with a root close
    // enough that a Newton step from c reaches past it. Flows discounted to nothing at all
    // (their size 0) cancel nowhere.
    bool cancels(double c, double fc) const {
        const double size = flowSize(c);
        if (!(size > 0)) return false;
        if (std::fabs(fc) <= kCancelledShare * size) return true;
        const double h = kSlopeStep * std::fmax(std::fabs(c), 1e-6);
        const double slope = (npv(c + h) - npv(c - h)) / (2 * h);
        if (!std::isfinite(slope) || slope == 0) return false;
        const double beyond = c - 2 * fc / slope;
        if (!(beyond / periodsPerYear_ > -1)) return false;
        const double f = npv(beyond);
        return std::isfinite(f) && (f < 0) != (fc < 0);
    }

    const CashFlows& flows_;
    const FlowCounts& counts_;
    CashFlows sizes_{};
    double periodsPerYear_;
};

// The iteration from one start rate, percent per year: the last trial, annual fraction, with
// its NPV, whether it is the answer, and the steps taken.
struct IrrTrial {
    bool solved = false;
    double rate = 0;
    double npv = 0;
    int steps = 0;
};

IrrTrial iterateFrom(const IrrSolver& solver, const CashFlows& flows, const FlowCounts& counts,
                     double periodsPerYear, double tol, double startRate) {
    IrrTrial trial;
    double a = startRate / 100;
    double fa = netPresentValue(flows, counts, periodicRate(startRate, periodsPerYear));
    // −100 % a year is a finite trial as long as a year has several periods. At one period a
    // year it would make every discount factor infinite, so a losing project gets a trial
    // above −100 % per period instead.
    const bool lossBelowOnePeriod = !(fa > 0) && periodsPerYear <= 1;
    double b = fa > 0 ? 1.0 : -1.0;
    double fb = lossBelowOnePeriod ? solver.lossTrial(a, b) : solver.npv(b);

    // False position: the end point whose NPV has the sign of the new trial's is replaced.
    // From a trial near −100 % per period the far end point would barely move, so that
    // branch halves the NPV kept at an end point that survives twice in a row.
    int lastReplaced = 0;  // 1 a, 2 b
    double c = a;
    double fc = fa;
    for (int step = 1; step <= kMaxSteps; ++step) {
        if (fb == fa) return trial;
        c = (fb * a - b * fa) / (fb - fa);
        if (!std::isfinite(c)) return trial;
        fc = solver.npv(c);
        trial.steps = step;
        if (std::isnan(fc)) return trial;
        if (std::fabs(fc) <= tol) {
            trial.solved = true;
            break;
        }
        const bool replaceA = (fc > 0 && fa > 0) || (fc < 0 && fa < 0);
        if (replaceA) {
            a = c;
            fa = fc;
            if (lossBelowOnePeriod && lastReplaced == 1) fb /= 2;
            lastReplaced = 1;
        } else {
            b = c;
            fb = fc;
            if (lossBelowOnePeriod && lastReplaced == 2) fa /= 2;
            lastReplaced = 2;
        }
    }
    // A trial within tol that is no rate (every flow discounted away, or a base 1 + i below 0,
    // where the signs alternate) ends the iteration as if it had found nothing.
    if (trial.solved) trial.solved = solver.isCloseRate(c, fc, tol);
    if (!trial.solved) trial.solved = solver.isRootToWorkingPrecision(c, fc);
    if (!trial.solved && solver.brackets(a, fa, b, fb)) {
        // False position can keep one end point for all its steps and creep toward the rate
        // from the other side. Its two end points still hold NPVs of opposite signs, so a rate
        // lies between them: halving finds it.
        trial.solved = solver.bisect(a, fa, b, fb, tol, c, fc);
    }
    trial.rate = c;
    trial.npv = fc;
    return trial;
}

// A start at or below −100 % per period (a result kept from more periods a year), or one
// whose NPV overflows, tells the iteration nothing about this series.
bool startIsUsable(const CashFlows& flows, const FlowCounts& counts, double startRate,
                   double periodsPerYear) {
    const double i = periodicRate(startRate, periodsPerYear);
    return i > -1 && std::isfinite(netPresentValue(flows, counts, i));
}

// The search over every rate the discounting knows, for a series the iteration found no rate
// of: periodic rates above −100 %, tried outward from 0 on each side, each about 9 % further
// from 0 than the last (and, below −50 %, each 9 % nearer to −100 %), down to the last
// doubles above −100 % and up to 10^12 a period. The first sign change of the NPV on each
// side is halved to its rate, and the rate nearer to 0 is the answer: a series with several
// rates shows the one nearest to 0 %.
constexpr double kScanStep = 1.0905077326652577;  // 2^(1/8)
constexpr double kNearestScanRate = 1e-10;
constexpr double kHighestScanRate = 1e12;
constexpr double kLeastScanBase = 0x1p-52;  // 1 + i, the nearest to −100 % doubles go

// The periodic rates of one side of 0, outward. Below −50 % the distance to −100 % is what
// shrinks by the step, so that side is walked by 1 + i (which i, near −1, would not hold).
class ScanRates {
  public:
    explicit ScanRates(double side) : rate_(side * kNearestScanRate) {}

    // The next rate, false past the end of the side.
    bool next(double& rate) {
        if (rate_ > 0 ? rate_ > kHighestScanRate : rate_ <= -0.5) return nextNearMinus100(rate);
        rate = rate_;
        rate_ *= kScanStep;
        base_ = 1 + rate_;
        return true;
    }

  private:
    // Neighbouring bases can name the same double rate there: each is tried once.
    bool nextNearMinus100(double& rate) {
        if (rate_ > 0) return false;
        while (base_ >= kLeastScanBase) {
            const double candidate = base_ - 1;
            base_ /= kScanStep;
            if (candidate != last_) {
                last_ = candidate;
                rate = candidate;
                return true;
            }
        }
        return false;
    }

    double rate_;
    double base_ = 0;
    double last_ = 0;
};

// Between trials of one sign whose middle one is nearest to 0 the NPV may dip across 0 and
// back (two rates closer together than the trials) or touch it (a double rate). The least of
// sign × NPV between a and b is sought by golden section; true, with the trial, once one
// comes within tol of 0 or crosses it.
bool dipsToZero(const IrrSolver& solver, double a, double b, double sign, double tol, double& at,
                double& fAt) {
    constexpr double kGolden = 0.6180339887498949;
    double lo = std::fmin(a, b);
    double hi = std::fmax(a, b);
    double c = hi - kGolden * (hi - lo);
    double d = lo + kGolden * (hi - lo);
    double gc = sign * solver.npv(c);
    double gd = sign * solver.npv(d);
    for (int step = 0; step < kMaxSteps && c < d; ++step) {
        for (const auto& [x, g] : {std::pair{c, gc}, std::pair{d, gd}}) {
            if (!(g > tol)) {
                at = x;
                fAt = sign * g;
                return std::isfinite(g);
            }
        }
        if (gc < gd) {
            hi = d;
            d = c;
            gd = gc;
            c = hi - kGolden * (hi - lo);
            gc = sign * solver.npv(c);
        } else {
            lo = c;
            c = d;
            gc = gd;
            d = lo + kGolden * (hi - lo);
            gd = sign * solver.npv(d);
        }
    }
    return false;
}

// The rate, as an annual fraction, nearest to 0 on one side of 0 that the trials find.
IrrTrial firstRateOnSide(const IrrSolver& solver, double periodsPerYear, double tol, double side) {
    const auto npv = [&solver](double rate) { return solver.npv(rate); };
    const auto close = [&solver, tol](double x, double value) {
        return solver.isCloseRate(x, value, tol);
    };
    const auto rateBetween = [&](double a, double fa, double b, double fb) {
        // Without a trial within tol the ends are neighbouring doubles, and the sign change
        // between them is as close to a rate as doubles get.
        const BisectResult r = bisect(npv, close, a, fa, b, fb, 4 * kMaxSteps);
        return r.ok && std::isfinite(r.fx) ? IrrTrial{true, r.x, r.fx, 0} : IrrTrial{};
    };
    int held = 0;  // finite trials just before this one, up to two: x1 the last, x2 the one before
    double x1 = 0;
    double f1 = 0;
    double x2 = 0;
    double f2 = 0;
    ScanRates rates(side);
    for (double i = 0; rates.next(i);) {
        const double x = i * periodsPerYear;
        const double f = solver.npv(x);
        if (!std::isfinite(f)) {
            held = 0;
            continue;
        }
        if (close(x, f)) return {true, x, f, 0};
        if (held >= 1 && (f < 0) != (f1 < 0)) {
            const IrrTrial root = rateBetween(x1, f1, x, f);
            if (root.solved) return root;
        } else if (held == 2 && (f1 < 0) == (f2 < 0) && std::fabs(f1) < std::fabs(f2) &&
                   std::fabs(f1) < std::fabs(f)) {
            double at = 0;
            double fAt = 0;
            if (dipsToZero(solver, x2, x, f1 < 0 ? -1 : 1, tol, at, fAt)) {
                if (close(at, fAt)) return {true, at, fAt, 0};
                if ((fAt < 0) != (f2 < 0)) {
                    const IrrTrial root = rateBetween(x2, f2, at, fAt);
                    if (root.solved) return root;
                }
            }
        }
        x2 = x1;
        f2 = f1;
        x1 = x;
        f1 = f;
        held = held < 2 ? held + 1 : 2;
    }
    return {};
}

// Flows of one sign (or none) have no rate: each discounted term keeps its flow's sign.
bool changesSign(const CashFlows& flows, const FlowCounts& counts) {
    bool in = false;
    bool out = false;
    for (int j = 0; j < kCashFlowCount; ++j) {
        if (j > 0 && counts[j] <= 0) continue;
        in = in || flows[j] > 0;
        out = out || flows[j] < 0;
    }
    return in && out;
}

IrrTrial searchEveryRate(const IrrSolver& solver, double periodsPerYear, double tol) {
    const double atZero = solver.npv(0);
    if (solver.isCloseRate(0, atZero, tol)) return {true, 0, atZero, 0};
    const IrrTrial gain = firstRateOnSide(solver, periodsPerYear, tol, 1);
    const IrrTrial loss = firstRateOnSide(solver, periodsPerYear, tol, -1);
    if (gain.solved && (!loss.solved || gain.rate <= -loss.rate)) return gain;
    return loss;
}

}  // namespace

IrrResult computeIRR(const CashFlows& flows, const FlowCounts& counts, FinanceRegisters& regs,
                     int digits) {
    IrrResult result;
    const double periodsPerYear = regs.periodsPerYear;
    if (!(periodsPerYear > 0)) return result;
    const IrrSolver solver(flows, counts, periodsPerYear);
    const double tol = std::pow(10.0, -(digits + 1));

    // Flows of one sign have no rate, though their NPV may come within tol of 0 at a rate
    // that discounts everything away.
    if (!changesSign(flows, counts)) return result;

    IrrTrial trial = iterateFrom(solver, flows, counts, periodsPerYear, tol, regs.irrRate);
    if (!trial.solved && !startIsUsable(flows, counts, regs.irrRate, periodsPerYear)) {
        trial = iterateFrom(solver, flows, counts, periodsPerYear, tol, 0);
    }
    if (!trial.solved) {
        const int steps = trial.steps;
        trial = searchEveryRate(solver, periodsPerYear, tol);
        trial.steps = steps;
    }
    result.steps = trial.steps;
    if (!trial.solved) return result;

    result.solved = true;
    result.rate = 100 * trial.rate;
    regs.irrRate = result.rate;
    regs.tvmRate = result.rate;
    regs.tvmPV = trial.npv;
    return result;
}

}  // namespace zantor
