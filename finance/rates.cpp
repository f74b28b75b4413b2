#include "finance/rates.h"

#include <cmath>

namespace zantor {

SolveResult nominalFromEffective(double effective, double periodsPerYear) {
    if (periodsPerYear == 0 || !(effective > -100)) return {0, false};
    const double perPeriod = std::pow(10.0, std::log10(1 + effective / 100) / periodsPerYear);
    return {periodsPerYear * (perPeriod - 1) * 100, true};
}

SolveResult effectiveFromNominal(double nominal, double periodsPerYear) {
    if (periodsPerYear == 0) return {0, false};
    // P is a whole number, so the power is defined for a negative base too.
    return {std::pow(1 + nominal / (100 * periodsPerYear), periodsPerYear) * 100 - 100, true};
}

}  // namespace zantor
