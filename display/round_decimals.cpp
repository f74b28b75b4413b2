#include "display/round_decimals.h"

#include <cmath>

namespace zantor {

double roundDecimals(double x, int n) {
    const double p = std::pow(10.0, n);
    return std::round(x * p) / p;
}

}  // namespace zantor
