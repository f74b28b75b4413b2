#include "finance/statistics.h"

#include <algorithm>
#include <cmath>

namespace zantor {

namespace {

void updateDeviations(StatRegisters& s) {
    s.devXX = s.sumX2 - s.sumX * s.sumX / s.statN;
    s.devYY = s.sumY2 - s.sumY * s.sumY / s.statN;
}

// Σx² − (Σx)² ÷ n loses its last digits when all values are equal and may come out a little
// below 0: that is no spread, so the deviations are 0 and a regression on it fails.
double spread(double dev) {
    return std::max(dev, 0.0);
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

StatResult statMeans(const StatRegisters& s) {
    if (s.statN == 0) return failed(0);
    return pair(s.sumX / s.statN, s.sumY / s.statN);
}

StatResult statSampleDeviations(const StatRegisters& s) {
    if (s.statN < 2) return failed(0);
    return pair(std::sqrt(spread(s.devXX) / (s.statN - 1)),
                std::sqrt(spread(s.devYY) / (s.statN - 1)));
}

StatResult statPopulationDeviations(const StatRegisters& s) {
    if (s.statN == 0) return failed(0);
    return pair(std::sqrt(spread(s.devXX) / s.statN), std::sqrt(spread(s.devYY) / s.statN));
}

StatResult statEstimateX(const StatRegisters& s, double y0) {
    if (s.statN == 0 || spread(s.devXX) == 0) return failed(y0);
    const double m = slope(s);
    if (m == 0) return failed(y0);
    // Rounding in the sums can carry |r| a hair past 1, or leave no spread in y at all
    // while the slope is not 0; a correlation lies within ±1.
    const double r = covariance(s) / std::sqrt(spread(s.devXX) * spread(s.devYY));
    return pair((y0 - intercept(s, m)) / m, std::clamp(r, -1.0, 1.0));
}

StatResult statEstimateY(const StatRegisters& s, double x0) {
    if (s.statN == 0 || spread(s.devXX) == 0) return failed(x0);
    const double m = slope(s);
    return pair(intercept(s, m) + m * x0, m);
}

StatResult statWeightedMean(const StatRegisters& s) {
    if (s.sumY == 0) return failed(0);
    return StatResult{true, s.sumXY / s.sumY, false, 0};
}

}  // namespace zantor
