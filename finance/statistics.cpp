#include "finance/statistics.h"

#include <cmath>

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

double spread(double dev, double sumSquares, double sum, double n) {
    if (!(dev < 0)) return dev;
    const double terms = std::fmax(std::fabs(sumSquares), sum * sum / n);
    return -dev <= kRoundingShare * terms ? 0.0 : dev;
}

double spreadX(const StatRegisters& s) {
    return spread(s.devXX, s.sumX2, s.sumX, s.statN);
}

double spreadY(const StatRegisters& s) {
    return spread(s.devYY, s.sumY2, s.sumY, s.statN);
}

// A correlation past ±1 by rounding in the sums (or with no spread left in y while the slope
// is not 0) is ±1; one far past it is what the sums of removed points say.
double correlation(double covariance, double product) {
    const double r = covariance / std::sqrt(product);
    if (std::fabs(r) > 1 && (std::isinf(r) || std::fabs(r) - 1 <= kRoundingShare)) {
        return std::copysign(1.0, r);
    }
    return r;
}

double covariance(const StatRegisters& s) {
    return s.sumXY - s.sumX * s.sumY / s.statN;
}

double slope(const StatRegisters& s) {
    return covariance(s) / s.devXX;
}

double intercept(const StatRegisters& s, double m) {
    return s.sumY / s.statN - m * s.sumX / s.statN;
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
           std::isfinite(s.devXX) && std::isfinite(s.devYY);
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
    } else {
        updateDeviations(s);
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
    return same(s.devXX, stats.devXX) && same(s.devYY, stats.devYY);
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

StatResult statEstimateX(const StatRegisters& s, double y0) {
    if (s.statN == 0 || spreadX(s) == 0) return failed(y0);
    const double m = slope(s);
    if (m == 0) return failed(y0);
    const double x = (y0 - intercept(s, m)) / m;
    // Spreads of opposite signs (one of them from removed points) have no correlation: the
    // estimate stands alone.
    const double product = spreadX(s) * spreadY(s);
    if (product < 0) return StatResult{true, x, false, 0};
    return pair(x, correlation(covariance(s), product));
}

StatResult statEstimateY(const StatRegisters& s, double x0) {
    if (s.statN == 0 || spreadX(s) == 0) return failed(x0);
    const double m = slope(s);
    return pair(intercept(s, m) + m * x0, m);
}

StatResult statWeightedMean(const StatRegisters& s) {
    if (s.sumY == 0) return failed(0);
    return StatResult{true, s.sumXY / s.sumY, false, 0};
}

}  // namespace zantor
