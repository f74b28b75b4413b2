#pragma once

namespace zantor {

// x rounded to n decimals, halves away from zero.
double roundDecimals(double x, int n);

}  // namespace zantor
