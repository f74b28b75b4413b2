#include "finance/statistics.h"

#include <cmath>

#include "finance/double_double.h"

namespace zantor {

namespace {

using DD = DoubleDouble;
using namespace double_double;

void updateDeviations(StatRegisters& s) {
    s.devXX = s.sumX2 - s.sumX * s.sumX / s.statN;
    s.devYY = s.sumY2 - s.sumY * s.sumY / s.statN;
}

// Σx² − (Σx)² ÷ n of equal values loses its last digits and may come out a few units of the
// last place of its terms below 0: that is no spread, so the deviation is 0 and a regression
// on it fails. Further below 0 it is no rounding but what the sums hold after points were
// removed that had never been added, and the functions follow their formulas on it.
constexpr double kRoundingShare = 1e-9;

// The sums about the mean, worked on in two doubles each.
struct Moments {
    DD meanX, meanY, xx, yy, xy;

    explicit Moments(const StatRegisters& s)
        : meanX{s.meanX, s.meanXRest},
          meanY{s.meanY, s.meanYRest},
          xx{s.momentXX, s.momentXXRest},
          yy{s.momentYY, s.momentYYRest},
          xy{s.momentXY, s.momentXYRest} {}

    void store(StatRegisters& s) const {
        s.meanX = meanX.high;
        s.meanXRest = meanX.rest;
        s.meanY = meanY.high;
        s.meanYRest = meanY.rest;
        s.momentXX = xx.high;
        s.momentXXRest = xx.rest;
        s.momentYY = yy.high;
        s.momentYYRest = yy.rest;
        s.momentXY = xy.high;
        s.momentXYRest = xy.rest;
    }
};

// Two doubles hold the sums about the mean to some 29 digits of their terms, and what is left
// below that is the rounding of a mean that no pair holds exactly (a third, say): the same
// values, or points removed again, leave no spread and no covariance.
constexpr double kPairRounding = 0x1p-96;

// a − b, 0 where they agree to the pairs' digits: a point removed that was added leaves
// nothing.
DD difference(const DD& a, const DD& b) {
    const DD d = subtract(a, b);
    const double scale = std::fmax(std::fabs(a.high), std::fabs(b.high));
    return std::fabs(d.high) <= kPairRounding * scale ? DD{} : d;
}

// With no points the pairs hold the sums a point added now starts from: 0, or what removing
// points never added left behind, as the plain sums keep it. The last point removed leaves
// them, and the first point added takes them up; both are exact for points added and removed
// again, where the plain sums keep their rounding.
void leaveLastPoint(StatRegisters& s, double x, double y) {
    Moments m(s);
    const DD px = of(x);
    const DD py = of(y);
    m.xx = difference(add(m.xx, multiply(m.meanX, m.meanX)), multiply(px, px));
    m.yy = difference(add(m.yy, multiply(m.meanY, m.meanY)), multiply(py, py));
    m.xy = difference(add(m.xy, multiply(m.meanX, m.meanY)), multiply(px, py));
    m.meanX = difference(m.meanX, px);
    m.meanY = difference(m.meanY, py);
    m.store(s);
}

void takeFirstPoint(StatRegisters& s, double x, double y) {
    Moments m(s);
    const DD px = of(x);
    const DD py = of(y);
    m.meanX = add(m.meanX, px);
    m.meanY = add(m.meanY, py);
    m.xx = subtract(add(m.xx, multiply(px, px)), multiply(m.meanX, m.meanX));
    m.yy = subtract(add(m.yy, multiply(py, py)), multiply(m.meanY, m.meanY));
    m.xy = subtract(add(m.xy, multiply(px, py)), multiply(m.meanX, m.meanY));
    m.store(s);
}

// One point more, `s.statN` counting it: each mean moves by its share of the point's distance,
// and the sums grow by the distances from the old mean times those from the new.
void addToMoments(StatRegisters& s, double x, double y) {
    Moments m(s);
    const DD n = of(s.statN);
    const DD dx = subtract(of(x), m.meanX);
    const DD dy = subtract(of(y), m.meanY);
    m.meanX = add(m.meanX, divide(dx, n));
    m.meanY = add(m.meanY, divide(dy, n));
    const DD ex = subtract(of(x), m.meanX);
    const DD ey = subtract(of(y), m.meanY);
    m.xx = add(m.xx, multiply(dx, ex));
    m.yy = add(m.yy, multiply(dy, ey));
    m.xy = add(m.xy, multiply(dx, ey));
    m.store(s);
}

// The same step backwards, `s.statN` no longer counting the point (at least 1 left). Exact for
// any point, added or not: a point never added leaves sums about the mean that may be below
// 0, as the plain sums do.
void removeFromMoments(StatRegisters& s, double x, double y) {
    Moments m(s);
    const DD n = of(s.statN);
    const DD dx = subtract(of(x), m.meanX);
    const DD dy = subtract(of(y), m.meanY);
    m.meanX = subtract(m.meanX, divide(dx, n));
    m.meanY = subtract(m.meanY, divide(dy, n));
    const DD ex = subtract(of(x), m.meanX);
    const DD ey = subtract(of(y), m.meanY);
    m.xx = subtract(m.xx, multiply(ex, dx));
    m.yy = subtract(m.yy, multiply(ey, dy));
    m.xy = subtract(m.xy, multiply(ex, dy));
    m.store(s);
}

// The terms a sum about the mean is taken from: what its rounding is measured against.
double terms(double sumSquares, double sum, double n) {
    return std::fmax(std::fabs(sumSquares), sum * sum / n);
}

DD cleaned(const DD& moment, double terms) {
    return std::fabs(moment.high) <= kPairRounding * terms ? DD{} : moment;
}

// A mean and a step from it as one double: what cancels to below the pairs' digits of the
// two, or of the values themselves (`terms` of n values), is 0.
double sumOfTerms(const DD& mean, const DD& step, double terms, double n) {
    const double total = add(mean, step).high;
    const double scale =
        std::fmax(std::fmax(std::fabs(mean.high), std::fabs(step.high)), std::sqrt(terms / n));
    return std::fabs(total) <= kPairRounding * scale ? 0.0 : total;
}

// A sum about the mean below 0 by no more than the rounding of the plain sums' terms is no
// spread.
DD spread(const DD& sum, double terms) {
    const DD moment = cleaned(sum, terms);
    if (!(moment.high < 0)) return moment;
    return -moment.high <= kRoundingShare * terms ? DD{} : moment;
}

DD spreadX(const StatRegisters& s) {
    return spread(Moments(s).xx, terms(s.sumX2, s.sumX, s.statN));
}

DD spreadY(const StatRegisters& s) {
    return spread(Moments(s).yy, terms(s.sumY2, s.sumY, s.statN));
}

DD covariance(const StatRegisters& s) {
    return cleaned(Moments(s).xy, std::sqrt(terms(s.sumX2, s.sumX, s.statN)) *
                                      std::sqrt(terms(s.sumY2, s.sumY, s.statN)));
}

// Points that are all there (two spreads above 0) cannot correlate past ±1: beyond it is the
// last rounding, or no spread left in y while the slope is not 0. Two spreads below 0 come
// only from removed points never added, and r is what their sums say, but for rounding.
double correlation(const DD& covariance, const DD& spreadX, const DD& spreadY) {
    // Two roots rather than the root of a product that may pass the largest double.
    const DD scale = spreadX.high > 0 ? multiply(root(spreadX), root(spreadY))
                                      : root(multiply(spreadX, spreadY));
    const double r = divide(covariance, scale).high;
    if (std::fabs(r) <= 1) return r;
    if (spreadX.high > 0 || std::isinf(r) || std::fabs(r) - 1 <= kRoundingShare) {
        return std::copysign(1.0, r);
    }
    return r;
}

// √(spread ÷ divisor), of a spread of at least 0.
double deviation(const DD& spread, double divisor) {
    return root(divide(spread, of(divisor))).high;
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
    static constexpr double StatRegisters::*kAll[] = {
        &StatRegisters::statN,        &StatRegisters::sumX,         &StatRegisters::sumY,
        &StatRegisters::sumX2,        &StatRegisters::sumY2,        &StatRegisters::sumXY,
        &StatRegisters::devXX,        &StatRegisters::devYY,        &StatRegisters::meanX,
        &StatRegisters::meanXRest,    &StatRegisters::meanY,        &StatRegisters::meanYRest,
        &StatRegisters::momentXX,     &StatRegisters::momentXXRest, &StatRegisters::momentYY,
        &StatRegisters::momentYYRest, &StatRegisters::momentXY,     &StatRegisters::momentXYRest};
    for (const auto field : kAll) {
        if (!std::isfinite(s.*field)) return false;
    }
    return true;
}

void setMomentsFromSums(StatRegisters& s) {
    Moments m(s);
    if (s.statN == 0) {
        m = Moments{StatRegisters{}};
        m.meanX = of(s.sumX);
        m.meanY = of(s.sumY);
        m.xx = of(s.sumX2);
        m.yy = of(s.sumY2);
        m.xy = of(s.sumXY);
        return m.store(s);
    }
    const DD n = of(s.statN);
    m.meanX = divide(of(s.sumX), n);
    m.meanY = divide(of(s.sumY), n);
    m.xx = subtract(of(s.sumX2), multiply(m.meanX, of(s.sumX)));
    m.yy = subtract(of(s.sumY2), multiply(m.meanY, of(s.sumY)));
    m.xy = subtract(of(s.sumXY), multiply(m.meanY, of(s.sumX)));
    m.store(s);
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
        takeFirstPoint(s, x, y);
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
        leaveLastPoint(s, x, y);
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
    } else {
        updateDeviations(s);
    }
    // Compared bit for bit: a -0 the formula gives is not the +0 of cleared sums.
    const auto same = [](double a, double b) {
        return a == b && std::signbit(a) == std::signbit(b);
    };
    // A rest is what its double cannot hold: less than half a unit in its last place.
    const auto held = [](double high, double rest) { return high + rest == high; };
    return same(s.devXX, stats.devXX) && same(s.devYY, stats.devYY) && same(s.meanX, stats.meanX) &&
           same(s.meanXRest, stats.meanXRest) && same(s.meanY, stats.meanY) &&
           same(s.meanYRest, stats.meanYRest) && same(s.momentXX, stats.momentXX) &&
           same(s.momentXXRest, stats.momentXXRest) && same(s.momentYY, stats.momentYY) &&
           same(s.momentYYRest, stats.momentYYRest) && same(s.momentXY, stats.momentXY) &&
           same(s.momentXYRest, stats.momentXYRest) && held(s.meanX, s.meanXRest) &&
           held(s.meanY, s.meanYRest) && held(s.momentXX, s.momentXXRest) &&
           held(s.momentYY, s.momentYYRest) && held(s.momentXY, s.momentXYRest);
}

StatResult statMeans(const StatRegisters& s) {
    if (s.statN == 0) return failed(0);
    return pair(s.sumX / s.statN, s.sumY / s.statN);
}

// A spread below 0 has no square root: the sums hold no deviation to show.
StatResult deviations(const StatRegisters& s, double divisor) {
    const DD x = spreadX(s);
    const DD y = spreadY(s);
    if (x.high < 0 || y.high < 0) return failed(0);
    return pair(deviation(x, divisor), deviation(y, divisor));
}

StatResult statSampleDeviations(const StatRegisters& s) {
    if (s.statN < 2) return failed(0);
    return deviations(s, s.statN - 1);
}

StatResult statPopulationDeviations(const StatRegisters& s) {
    if (s.statN == 0) return failed(0);
    return deviations(s, s.statN);
}

// The line through the means, worked in two doubles: x̂ and ŷ are reached from the means, so
// a point far from zero (a year, say) loses nothing to an intercept far from the data.
StatResult statEstimateX(const StatRegisters& s, double y0) {
    if (s.statN == 0 || spreadX(s).high == 0) return failed(y0);
    const Moments m(s);
    const DD slope = divide(covariance(s), spreadX(s));
    if (slope.high == 0) return failed(y0);
    const double x = sumOfTerms(m.meanX, divide(subtract(of(y0), m.meanY), slope),
                                terms(s.sumX2, s.sumX, s.statN), s.statN);
    // Spreads of opposite signs (one of them from removed points) have no correlation: the
    // estimate stands alone.
    const DD sx = spreadX(s);
    const DD sy = spreadY(s);
    if (sx.high * sy.high < 0) return StatResult{true, x, false, 0};
    return pair(x, correlation(covariance(s), sx, sy));
}

StatResult statEstimateY(const StatRegisters& s, double x0) {
    if (s.statN == 0 || spreadX(s).high == 0) return failed(x0);
    const Moments m(s);
    const DD slope = divide(covariance(s), spreadX(s));
    const double y = sumOfTerms(m.meanY, multiply(slope, subtract(of(x0), m.meanX)),
                                terms(s.sumY2, s.sumY, s.statN), s.statN);
    return pair(y, slope.high);
}

StatResult statWeightedMean(const StatRegisters& s) {
    if (s.sumY == 0) return failed(0);
    return StatResult{true, s.sumXY / s.sumY, false, 0};
}

}  // namespace zantor
