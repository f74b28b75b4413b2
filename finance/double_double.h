#pragma once
// A number held in two doubles, `high` and what it leaves, `rest` (below half a unit in the
// last place of `high`): some 32 digits, for sums whose terms cancel. The operations are the
// error-free sum and product of two doubles and the usual steps built on them; each is
// deterministic IEEE arithmetic, the same on every build. Pairs are taken by reference: a pair
// passed by value is copied to memory at every call on WebAssembly, where these steps are
// called rather than inlined (frontends/web/CMakeLists.txt).
#include <cmath>

namespace zantor {

struct DoubleDouble {
    double high = 0;
    double rest = 0;
};

namespace double_double {

// a + b exactly, as the rounded sum and the error of its rounding. Past the largest double,
// and for what is not a number, the pair is the double alone, so the operations end where
// one double's would.
inline DoubleDouble sum(double a, double b) {
    const double s = a + b;
    if (!std::isfinite(s)) return {s, 0};
    const double bPart = s - a;
    return {s, (a - (s - bPart)) + (b - bPart)};
}

// a × b exactly.
inline DoubleDouble product(double a, double b) {
    const double p = a * b;
    if (!std::isfinite(p)) return {p, 0};
    return {p, std::fma(a, b, -p)};
}

inline DoubleDouble add(const DoubleDouble& a, const DoubleDouble& b) {
    const DoubleDouble highs = sum(a.high, b.high);
    if (!std::isfinite(highs.high)) return highs;
    const DoubleDouble rests = sum(a.rest, b.rest);
    const DoubleDouble first = sum(highs.high, highs.rest + rests.high);
    return sum(first.high, first.rest + rests.rest);
}

inline DoubleDouble negated(const DoubleDouble& a) {
    return {-a.high, -a.rest};
}

inline DoubleDouble subtract(const DoubleDouble& a, const DoubleDouble& b) {
    return add(a, negated(b));
}

inline DoubleDouble multiply(const DoubleDouble& a, const DoubleDouble& b) {
    const DoubleDouble p = product(a.high, b.high);
    if (!std::isfinite(p.high)) return p;
    return sum(p.high, p.rest + (a.high * b.rest + a.rest * b.high));
}

// Three steps of long division, each taking back what the last left.
inline DoubleDouble divide(const DoubleDouble& a, const DoubleDouble& b) {
    const double q1 = a.high / b.high;
    if (!std::isfinite(q1) || !std::isfinite(b.high)) return {q1, 0};
    DoubleDouble left = subtract(a, multiply(b, {q1, 0}));
    const double q2 = left.high / b.high;
    left = subtract(left, multiply(b, {q2, 0}));
    const double q3 = left.high / b.high;
    return add(sum(q1, q2), {q3, 0});
}

// The root of a number of at least 0: the double's root, and one Newton step on what is left.
inline DoubleDouble root(const DoubleDouble& a) {
    if (!(a.high > 0) || std::isinf(a.high)) return {std::sqrt(a.high), 0};
    const double r = std::sqrt(a.high);
    const DoubleDouble left = subtract(a, product(r, r));
    return sum(r, left.high / (2 * r));
}

inline DoubleDouble of(double a) {
    return {a, 0};
}

}  // namespace double_double
}  // namespace zantor
