/*
 * Rounds a single number, working out its power of ten anew.
 */
#include "display/round_decimals.h"

namespace zantor {

double roundDecimals(double x, int n) {
    return DecimalRounding(n)(x);
}

}  // namespace zantor
