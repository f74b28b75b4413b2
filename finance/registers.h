#pragma once
// The register blocks the solvers work on, kept together in the machine in this order.

namespace zantor {

struct FinanceRegisters {
    double muRate = 0;
    double cost = 0;
    double price = 0;
    double marRate = 0;
    double tvmN = 0;
    double tvmRate = 0;
    double tvmPV = 0;
    double tvmPMT = 0;
    double tvmFV = 0;
    double irrRate = 0;
    double tvmYears = 0;
    double nomRate = 0;
    double effRate = 0;
    double periodsPerYear = 12;
};

struct StatRegisters {
    double statN = 0;
    double sumX = 0;
    double sumY = 0;
    double sumX2 = 0;
    double sumY2 = 0;
    double sumXY = 0;
    double devXX = 0;
    double devYY = 0;
    // The same points about their means, kept point by point as they come and go, so that
    // data far from zero loses nothing to Σx² − (Σx)² ÷ n: the means, the sums of squared
    // deviations and the sum of crossed deviations, each as a double and the part of it the
    // double cannot hold (finance/double_double.h). With no points they are the plain sums a
    // next point starts from: 0, or what removing points never added left.
    double meanX = 0;
    double meanXRest = 0;
    double meanY = 0;
    double meanYRest = 0;
    double momentXX = 0;
    double momentXXRest = 0;
    double momentYY = 0;
    double momentYYRest = 0;
    double momentXY = 0;
    double momentXYRest = 0;
};

constexpr int kCashFlowCount = 15;

}  // namespace zantor
