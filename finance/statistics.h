#pragma once
// Two-variable statistics on the eight running sums and the same points about their means:
// adding and removing points, and the means, deviations, linear estimates and weighted mean
// derived from them.
#include "finance/registers.h"

namespace zantor {

// Adds the point (x, y) to the sums. False, with nothing changed, when a sum would overflow.
bool addStatPoint(StatRegisters& stats, double x, double y);
// Removes the point (x, y), which need not be one that was added. False, with nothing
// changed, when there are no points or a sum would overflow.
bool removeStatPoint(StatRegisters& stats, double x, double y);

// Whether the sums are ones the two functions above leave: a whole count of at least 0, every
// sum finite, the deviation sums as the others give them (0 with no points), and each pair of
// doubles with its rest below half a unit of the other's last place.
bool statSumsConsistent(const StatRegisters& stats);

// The means and the sums about them as the plain sums give them, for sums kept without them
// (with no points, the plain sums themselves).
void setMomentsFromSums(StatRegisters& stats);

// What a statistics function shows: its first result (or, on failure, the value shown
// instead) and, when it has one, a second result for SWAP.
struct StatResult {
    bool ok = false;
    double first = 0;
    bool hasSecond = false;
    double second = 0;
};

StatResult statMeans(const StatRegisters& stats);                 // x̄, ȳ
StatResult statSampleDeviations(const StatRegisters& stats);      // Sx, Sy
StatResult statPopulationDeviations(const StatRegisters& stats);  // σx, σy
StatResult statEstimateX(const StatRegisters& stats, double y0);  // x̂ for y0, r
StatResult statEstimateY(const StatRegisters& stats, double x0);  // ŷ for x0, m
StatResult statWeightedMean(const StatRegisters& stats);          // x̄ weighted by y

}  // namespace zantor
