#include "finance/statistics.h"

#include <cmath>
#include <limits>

namespace zantor {

namespace {

void updateDeviations(StatRegisters& s) {
    s.devXX = s.sumX2 - s.sumX * s.sumX / s.statN;
    s.devYY = s.sumY2 - s.sumY * s.sumY / s.statN;
}

// Σx² − (Σx)² ÷ n of equal values loses its last digits and may come out a few units of the
// last place of its terms below 0: that is no spread, so the deviation is 0 and a regression
// on it fails. Further below 0 it is no rounding but what the sums hold after points were
// removed that had never been added, and the functions follow their formulas on it.
constexpr double kRoundingShare = 1e-9;

bool withinRounding(double a, double b) {
    return std::fabs(a - b) <= kRoundingShare * std::fmax(std::fabs(a), std::fabs(b));
}

// A mean held in two doubles, `high` rounded and `rest` what it leaves (below half a unit in
// its last place): far from zero the rounding of one double is larger than the deviations'
// last digits, and sums about a mean that wanders by it lose those digits.
struct Mean {
    double high;
    double rest;
};

// a + b as the rounded sum and the exact remainder of its rounding.
Mean sumOf(double a, double b) {
    const double sum = a + b;
    const double bPart = sum - a;
    return Mean{sum, (a - (sum - bPart)) + (b - bPart)};
}

// mean + d ÷ n, the quotient's rounding taken back into the rest.
Mean moved(Mean mean, double d, double n) {
    const double q = d / n;
    const double qRest = std::fma(-q, n, d) / n;
    const Mean sum = sumOf(mean.high, q);
    return sumOf(sum.high, sum.rest + mean.rest + qRest);
}

// v − mean, as exactly as one double holds it.
double from(double v, Mean mean) {
    return (v - mean.high) - mean.rest;
}

Mean meanX(const StatRegisters& s) {
    return Mean{s.meanX, s.meanXRest};
}

Mean meanY(const StatRegisters& s) {
    return Mean{s.meanY, s.meanYRest};
}

void setMeans(StatRegisters& s, Mean x, Mean y) {
    s.meanX = x.high;
    s.meanXRest = x.rest;
    s.meanY = y.high;
    s.meanYRest = y.rest;
}

// Σab − Σa × mean of b, the product's rounding taken back: the sum about the mean that the
// plain sums stand for.
double aboutTheMean(double sumProducts, double sumA, double meanB) {
    const double product = meanB * sumA;
    const double productError = std::fma(meanB, sumA, -product);
    return (sumProducts - product) - productError;
}

Mean meanOfSum(double sum, double n) {
    const double high = sum / n;
    return sumOf(high, std::fma(-high, n, sum) / n);
}

void clearMoments(StatRegisters& s) {
    setMeans(s, Mean{0, 0}, Mean{0, 0});
    s.momentXX = 0;
    s.momentYY = 0;
    s.momentXY = 0;
}

// The first point after none. With no points the plain sums may still hold what removing
// points never added left behind; the sums about the mean then follow the plain sums, so the
// two tell the same story. What cancelling removals leave is rounding, and the point starts
// afresh.
void startMoments(StatRegisters& s, double x, double y) {
    if (withinRounding(s.sumX, x) && withinRounding(s.sumY, y) && withinRounding(s.sumX2, x * x) &&
        withinRounding(s.sumY2, y * y) && withinRounding(s.sumXY, x * y)) {
        clearMoments(s);
        setMeans(s, Mean{x, 0}, Mean{y, 0});
    } else {
        setMomentsFromSums(s);
    }
}

// One point more, `s.statN` counting it: each mean moves by its share of the point's distance,
// and the sums grow by the distances from the old mean times those from the new.
void addToMoments(StatRegisters& s, double x, double y) {
    const double dx = from(x, meanX(s));
    const double dy = from(y, meanY(s));
    setMeans(s, moved(meanX(s), dx, s.statN), moved(meanY(s), dy, s.statN));
    const double ex = from(x, meanX(s));
    const double ey = from(y, meanY(s));
    s.momentXX = std::fma(dx, ex, s.momentXX);
    s.momentYY = std::fma(dy, ey, s.momentYY);
    s.momentXY = std::fma(dx, ey, s.momentXY);
}

// The same step backwards, `s.statN` no longer counting the point (at least 1 left). Exact for
// any point, added or not: a point never added leaves sums about the mean that may be below
// 0, as the plain sums do.
void removeFromMoments(StatRegisters& s, double x, double y) {
    const double dx = from(x, meanX(s));
    const double dy = from(y, meanY(s));
    setMeans(s, moved(meanX(s), -dx, s.statN), moved(meanY(s), -dy, s.statN));
    const double ex = from(x, meanX(s));
    const double ey = from(y, meanY(s));
    s.momentXX = std::fma(-ex, dx, s.momentXX);
    s.momentYY = std::fma(-ey, dy, s.momentYY);
    s.momentXY = std::fma(-ex, dy, s.momentXY);
}

// A sum about the mean below 0 by no more than the rounding of the plain sums' terms is no
// spread.
double spread(double moment, double sumSquares, double sum, double n) {
    if (!(moment < 0)) return moment;
    const double terms = std::fmax(std::fabs(sumSquares), sum * sum / n);
    return -moment <= kRoundingShare * terms ? 0.0 : moment;
}

double spreadX(const StatRegisters& s) {
    return spread(s.momentXX, s.sumX2, s.sumX, s.statN);
}

double spreadY(const StatRegisters& s) {
    return spread(s.momentYY, s.sumY2, s.sumY, s.statN);
}

// Points that are all there (two spreads above 0) cannot correlate past ±1: beyond it is the
// last rounding, or no spread left in y while the slope is not 0. Two spreads below 0 come
// only from removed points never added, and r is what their sums say, but for rounding. The
// quotient and the root round a few units in the last place, so an r that close to ±1 is a
// straight line.
constexpr double kLastRounding = 4 * std::numeric_limits<double>::epsilon();

double correlation(double covariance, double spreadX, double spreadY) {
    const double r = covariance / std::sqrt(spreadX * spreadY);
    if (std::fabs(r) < 1 - kLastRounding) return r;
    if (spreadX > 0 || std::isinf(r) || std::fabs(r) - 1 <= kRoundingShare) {
        return std::copysign(1.0, r);
    }
    return r;
}

double slope(const StatRegisters& s) {
    return s.momentXY / s.momentXX;
}

StatResult failed(double shown) {
    return StatResult{false, shown, false, 0};
}

StatResult pair(double first, double second) {
    return StatResult{true, first, true, second};
}

}  // namespace

// A point whose sums overflow would leave infinities and, through Σx² − (Σx)² ÷ n, values that
// are not numbers in the registers, and every later statistic would be lost with them.
bool allFinite(const StatRegisters& s) {
    return std::isfinite(s.statN) && std::isfinite(s.sumX) && std::isfinite(s.sumY) &&
           std::isfinite(s.sumX2) && std::isfinite(s.sumY2) && std::isfinite(s.sumXY) &&
           std::isfinite(s.devXX) && std::isfinite(s.devYY) && std::isfinite(s.meanX) &&
           std::isfinite(s.meanXRest) && std::isfinite(s.meanY) && std::isfinite(s.meanYRest) &&
           std::isfinite(s.momentXX) && std::isfinite(s.momentYY) && std::isfinite(s.momentXY);
}

void setMomentsFromSums(StatRegisters& s) {
    if (s.statN == 0) return clearMoments(s);
    setMeans(s, meanOfSum(s.sumX, s.statN), meanOfSum(s.sumY, s.statN));
    s.momentXX = aboutTheMean(s.sumX2, s.sumX, s.meanX);
    s.momentYY = aboutTheMean(s.sumY2, s.sumY, s.meanY);
    s.momentXY = aboutTheMean(s.sumXY, s.sumX, s.meanY);
}

bool addStatPoint(StatRegisters& stats, double x, double y) {
    StatRegisters s = stats;
    s.statN += 1;
    s.sumX += x;
    s.sumY += y;
    s.sumX2 += x * x;
    s.sumY2 += y * y;
    s.sumXY += x * y;
    updateDeviations(s);
    if (stats.statN == 0) {
        startMoments(s, x, y);
    } else {
        addToMoments(s, x, y);
    }
    if (!allFinite(s)) return false;
    stats = s;
    return true;
}

bool removeStatPoint(StatRegisters& stats, double x, double y) {
    if (stats.statN == 0) return false;
    StatRegisters s = stats;
    s.sumX -= x;
    s.sumY -= y;
    s.sumX2 -= x * x;
    s.sumY2 -= y * y;
    s.sumXY -= x * y;
    s.statN -= 1;
    if (s.statN == 0) {
        // The other sums keep what the subtraction left: the point removed need not have
        // been added.
        s.devXX = 0;
        s.devYY = 0;
        clearMoments(s);
    } else {
        updateDeviations(s);
        removeFromMoments(s, x, y);
    }
    if (!allFinite(s)) return false;
    stats = s;
    return true;
}

bool statSumsConsistent(const StatRegisters& stats) {
    if (!allFinite(stats) || stats.statN < 0 || stats.statN != std::floor(stats.statN)) {
        return false;
    }
    StatRegisters s = stats;
    if (s.statN == 0) {
        s.devXX = 0;
        s.devYY = 0;
        clearMoments(s);
    } else {
        updateDeviations(s);
    }
    // Compared bit for bit: a -0 the formula gives is not the +0 of cleared sums.
    const auto same = [](double a, double b) {
        return a == b && std::signbit(a) == std::signbit(b);
    };
    // A mean's rest is what its double cannot hold: less than half a unit in its last place.
    const auto held = [](double high, double rest) { return high + rest == high; };
    return same(s.devXX, stats.devXX) && same(s.devYY, stats.devYY) && same(s.meanX, stats.meanX) &&
           same(s.meanXRest, stats.meanXRest) && same(s.meanY, stats.meanY) &&
           same(s.meanYRest, stats.meanYRest) && same(s.momentXX, stats.momentXX) &&
           same(s.momentYY, stats.momentYY) && same(s.momentXY, stats.momentXY) &&
           held(stats.meanX, stats.meanXRest) && held(stats.meanY, stats.meanYRest);
}

StatResult statMeans(const StatRegisters& s) {
    if (s.statN == 0) return failed(0);
    return pair(s.sumX / s.statN, s.sumY / s.statN);
}

// A spread below 0 has no square root: the sums hold no deviation to show.
StatResult deviations(const StatRegisters& s, double divisor) {
    const double x = spreadX(s);
    const double y = spreadY(s);
    if (x < 0 || y < 0) return failed(0);
    return pair(std::sqrt(x / divisor), std::sqrt(y / divisor));
}

StatResult statSampleDeviations(const StatRegisters& s) {
    if (s.statN < 2) return failed(0);
    return deviations(s, s.statN - 1);
}

StatResult statPopulationDeviations(const StatRegisters& s) {
    if (s.statN == 0) return failed(0);
    return deviations(s, s.statN);
}

// The line through the means: x̂ and ŷ are reached from the means, so a point far from zero
// (a year, say) loses nothing to an intercept far from the data.
StatResult statEstimateX(const StatRegisters& s, double y0) {
    if (s.statN == 0 || spreadX(s) == 0) return failed(y0);
    const double m = slope(s);
    if (m == 0) return failed(y0);
    const double x = s.meanX + (s.meanXRest + from(y0, meanY(s)) / m);
    // Spreads of opposite signs (one of them from removed points) have no correlation: the
    // estimate stands alone.
    const double sx = spreadX(s);
    const double sy = spreadY(s);
    if (sx * sy < 0) return StatResult{true, x, false, 0};
    return pair(x, correlation(s.momentXY, sx, sy));
}

StatResult statEstimateY(const StatRegisters& s, double x0) {
    if (s.statN == 0 || spreadX(s) == 0) return failed(x0);
    const double m = slope(s);
    return pair(s.meanY + (s.meanYRest + m * from(x0, meanX(s))), m);
}

StatResult statWeightedMean(const StatRegisters& s) {
    if (s.sumY == 0) return failed(0);
    return StatResult{true, s.sumXY / s.sumY, false, 0};
}

}  // namespace zantor
