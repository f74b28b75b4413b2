#pragma once
// Doubles become 32-bit counters by truncation toward zero; out-of-range values saturate
// and NaN gives 0, so no conversion is undefined.
#include <cmath>
#include <cstdint>
#include <limits>

namespace zantor {

constexpr int32_t saturateToInt32(double x) {
    if (!(x == x)) return 0;  // NaN
    if (x >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (x <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x);
}

}  // namespace zantor
