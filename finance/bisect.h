#pragma once
// Halving a bracket: the one root search the rate solvers fall back on when their own
// iteration stalls, since a sign change of a continuous function always holds a root.
#include <cmath>

namespace zantor {

struct BisectResult {
    bool ok = false;     // false: a value that is not a number was met
    bool close = false;  // x is a trial that closeEnough accepted
    double x = 0;        // the root found, or the end of the last bracket nearer to one
    double fx = 0;       // f(x) as the search last computed it
};

// f(lo) = flo and f(hi) = fhi have opposite signs (lo may lie either side of hi). Halves the
// bracket, at most maxSteps times, until closeEnough accepts a trial or the two ends are
// neighbouring doubles; the end whose value is smaller then stands for the root. The ends
// themselves are not tested. closeEnough is asked with the trial and its value.
template <class F, class CloseEnough>
BisectResult bisect(const F& f, const CloseEnough& closeEnough, double lo, double flo, double hi,
                    double fhi, int maxSteps) {
    for (int step = 0; step < maxSteps; ++step) {
        const double mid = lo + (hi - lo) / 2;
        if (mid == lo || mid == hi) break;
        const double fmid = f(mid);
        if (std::isnan(fmid)) return {};
        if (closeEnough(mid, fmid)) return {true, true, mid, fmid};
        if ((fmid < 0) == (flo < 0)) {
            lo = mid;
            flo = fmid;
        } else {
            hi = mid;
            fhi = fmid;
        }
    }
    return std::fabs(flo) <= std::fabs(fhi) ? BisectResult{true, false, lo, flo}
                                            : BisectResult{true, false, hi, fhi};
}

}  // namespace zantor
