#include "finance/amortization.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "display/round_decimals.h"

namespace zantor {
namespace {

bool sameBits(double a, double b) {
    uint64_t bitsA = 0, bitsB = 0;
    std::memcpy(&bitsA, &a, sizeof a);
    std::memcpy(&bitsB, &b, sizeof b);
    return bitsA == bitsB;
}

// A stretch of one binade in which a quantity moves by additions of fixed amounts. Inside it
// every sum is rounded to the same spacing u, so the rounded step depends on nothing but the
// last bit of the value (ties go to even): the steps repeat with a period of at most two,
// and many periods can be added at once, exactly.
struct Binade {
    bool valid = false;
    bool negative = false;
    double low = 0;   // smallest magnitude allowed at the start of a step
    double high = 0;  // largest

    Binade(double x, double movePerStep) {
        // Below the normal range the spacing no longer follows the binade.
        if (!std::isfinite(x) || std::fabs(x) < std::numeric_limits<double>::min()) return;
        const int e = std::ilogb(x);
        const double spacing = std::ldexp(1.0, e - 52);
        // Room for the fixed amounts, their rounding and the rounding of these bounds.
        const double margin = movePerStep * (1 + 1e-9) + 8 * spacing;
        valid = true;
        negative = std::signbit(x);
        low = std::ldexp(1.0, e) + margin;
        high = std::ldexp(1.0, e + 1) - margin;
    }

    bool holds(double y) const {
        return valid && std::signbit(y) == negative && std::fabs(y) >= low && std::fabs(y) <= high;
    }
};

// One quantity of the schedule over a stretch of periods: its value after periods 1, 2 and 3
// of the stretch, or frozen when a period no longer changes it.
struct Lane {
    double* target;
    double at[4];  // before the stretch and after its periods 1 to 3
    double movePerStep;

    bool frozen() const { return sameBits(at[1], at[2]) && sameBits(at[2], at[3]); }
    double twoSteps() const { return at[3] - at[1]; }
};

// Periods a schedule may pay one by one. A real loan needs a few hundred, and the long
// ranges that can be skipped exactly need few more; a range whose interest changes nearly
// every period for billions of periods would keep the window busy for a minute, and gives up
// instead once this many (a fraction of a second) are done.
constexpr int64_t kSinglePeriodBudget = int64_t{1} << 20;

class Schedule {
  public:
    Schedule(double rate, int digits, double payment, double balance, int64_t& budget)
        : rate_(rate),
          scale_(std::pow(10.0, digits)),
          rounding_(digits),
          payment_(payment),
          balance_(balance),
          budget_(budget) {}

    // The budget ran out: the totals are not those of the whole range.
    bool exhausted() const { return budget_ <= 0; }

    // Periods first … last (64-bit: a range may span more than 2^31 periods).
    void run(int64_t first, int64_t last, bool inRange, bool beginMode) {
        if (first > last) return;
        if (beginMode && first <= 1 && last >= 1) {
            // BEGIN mode pays at the start of period 1, before any interest is owed.
            runPlain(1 - first, inRange);
            pay(0.0, inRange);
            runPlain(last - 1, inRange);
            return;
        }
        runPlain(last - first + 1, inRange);
    }

    AmortTotals totals() const { return {principal_, interest_, balance_}; }

  private:
    double interestOn(double balance) const { return rounding_(balance * rate_); }

    void pay(double interest, bool inRange) {
        if (inRange) {
            principal_ += interest + payment_;
            interest_ += std::copysign(std::fabs(interest), payment_);
        }
        balance_ = balance_ + interest + payment_;
    }

    // `count` ordinary periods. Where the interest stays the same for many periods (it
    // rounds to zero, the balance no longer changes, or the balance has overflowed), whole
    // stretches are added at once with the same result as period by period.
    void runPlain(int64_t count, bool inRange) {
        bool havePrevious = false;
        double previous = 0;
        while (count > 0 && !exhausted()) {
            const double interest = interestOn(balance_);
            if (count >= 5 && havePrevious && sameBits(interest, previous)) {
                count -= runStretch(count, inRange);
                budget_ -= 3;
                havePrevious = false;
                continue;
            }
            pay(interest, inRange);
            previous = interest;
            havePrevious = true;
            --count;
            --budget_;
        }
    }

    // Pays three periods, then, if their interest was one and the same and every quantity
    // either stands still or moves inside one binade, adds as many further pairs of periods
    // as keep it so. Returns the periods done, at most `count`.
    int64_t runStretch(int64_t count, bool inRange) {
        Lane lanes[3] = {{&balance_, {}, 0}, {&principal_, {}, 0}, {&interest_, {}, 0}};
        const int laneCount = inRange ? 3 : 1;
        double interest[3];
        for (int s = 0; s < 3; ++s) {
            for (int l = 0; l < laneCount; ++l) lanes[l].at[s] = *lanes[l].target;
            interest[s] = interestOn(balance_);
            pay(interest[s], inRange);
        }
        for (int l = 0; l < laneCount; ++l) lanes[l].at[3] = *lanes[l].target;
        const double fixed = interest[0];
        if (!sameBits(interest[1], fixed) || !sameBits(interest[2], fixed)) return 3;

        lanes[0].movePerStep = std::fabs(fixed) + std::fabs(payment_);
        lanes[1].movePerStep = std::fabs(fixed + payment_);
        lanes[2].movePerStep = std::fabs(fixed);
        Binade binades[3] = {Binade(0, 0), Binade(0, 0), Binade(0, 0)};
        for (int l = 0; l < laneCount; ++l) {
            if (lanes[l].frozen()) continue;
            binades[l] = Binade(lanes[l].at[0], lanes[l].movePerStep);
            for (double x : lanes[l].at) {
                if (!binades[l].holds(x)) return 3;
            }
        }

        // Pairs of periods after period 1 of the stretch: the values at the start of the
        // last pair must still lie in their binades and earn the same interest.
        auto pairsFit = [&](int64_t pairs) {
            const double back = static_cast<double>(pairs - 1);
            for (int l = 0; l < laneCount; ++l) {
                const Lane& lane = lanes[l];
                if (lane.frozen()) continue;
                const double odd = lane.at[1] + back * lane.twoSteps();
                const double even = lane.at[2] + back * lane.twoSteps();
                if (!binades[l].holds(odd) || !binades[l].holds(even)) return false;
                if (l == 0 &&
                    (!sameBits(interestOn(odd), fixed) || !sameBits(interestOn(even), fixed))) {
                    return false;
                }
            }
            return true;
        };
        const int64_t mostPairs = (count - 1) / 2;
        const int64_t good =
            monotoneFit(lanes[0], fixed)
                ? longestFit(pairsFit, guessPairs(lanes, binades, laneCount, fixed), mostPairs)
                : longestFitDoubling(pairsFit, mostPairs);
        if (good < 2) return 3;
        for (int l = 0; l < laneCount; ++l) {
            const Lane& lane = lanes[l];
            if (!lane.frozen())
                *lane.target = lane.at[1] + static_cast<double>(good) * lane.twoSteps();
        }
        return 1 + 2 * good;
    }

    // Whether pairsFit holds for 1 … p* and for no more pairs. Every lane moves along a
    // monotone path, so its binade holds it for one run of pairs. The interest rounds a
    // monotone product, and the rounding is monotone itself while the scaled amount stays
    // well below 2^52 (from there on it returns its argument), so the balances that earn the
    // same interest form one run too.
    bool monotoneFit(const Lane& balance, double fixed) const {
        return balance.frozen() || std::fabs(fixed) * scale_ < 2251799813685248.0;  // 2^51
    }

    // Where the first lane leaves its binade, or the balance its interest: a guess only, the
    // search below corrects it.
    double guessPairs(const Lane* lanes, const Binade* binades, int laneCount, double fixed) const {
        double pairs = std::numeric_limits<double>::infinity();
        auto limit = [&pairs](double room, double perPair) {
            const double fit = 1 + room / std::fabs(perPair);
            if (perPair != 0 && fit < pairs) pairs = fit;
        };
        for (int l = 0; l < laneCount; ++l) {
            const Lane& lane = lanes[l];
            if (lane.frozen()) continue;
            const double t = lane.twoSteps();
            const double a1 = std::fabs(lane.at[1]), a2 = std::fabs(lane.at[2]);
            const bool outwards = std::signbit(t) == std::signbit(lane.at[1]);
            const Binade& b = binades[l];
            limit(outwards ? b.high - (a1 > a2 ? a1 : a2) : (a1 < a2 ? a1 : a2) - b.low, t);
            if (l == 0 && rate_ != 0) {
                // The products that round to `fixed` lie within half a unit of it.
                const double x1 = lane.at[1] * rate_, x2 = lane.at[2] * rate_;
                const double step = t * rate_;
                const double edge = fixed + std::copysign(0.5 / scale_, step);
                limit(step > 0 ? edge - (x1 > x2 ? x1 : x2) : (x1 < x2 ? x1 : x2) - edge, step);
            }
        }
        return pairs;
    }

    // The most pairs, at most `most`, for which `fits` holds, when it holds for 1 and for a
    // single run from there: gallops from the guess, then halves.
    template <class Fits>
    static int64_t longestFit(const Fits& fits, double guess, int64_t most) {
        int64_t start = 1;
        if (guess >= static_cast<double>(most)) {
            start = most;
        } else if (guess > 1) {
            start = static_cast<int64_t>(guess);
        }
        int64_t good = 1, bad = most + 1;
        if (start == 1 || fits(start)) {  // 1 always fits
            good = start;
            for (int64_t step = 1; good < most; step *= 2) {
                const int64_t probe = good + std::min(step, most - good);
                if (!fits(probe)) {
                    bad = probe;
                    break;
                }
                good = probe;
            }
        } else {
            bad = start;
            for (int64_t step = 1;; step *= 2) {
                const int64_t probe = bad - std::min(step, bad - 1);
                if (probe == 1 || fits(probe)) {
                    good = probe;
                    break;
                }
                bad = probe;
            }
        }
        return bisect(fits, good, bad);
    }

    // The same without the single run: pairs 2, 4, 8 … up to the first that fails, then halves.
    template <class Fits>
    static int64_t longestFitDoubling(const Fits& fits, int64_t most) {
        int64_t good = 1;
        int64_t bad = most + 1;
        for (int64_t probe = 2; probe <= most; probe *= 2) {
            if (!fits(probe)) {
                bad = probe;
                break;
            }
            good = probe;
        }
        return bisect(fits, good, bad);
    }

    // `fits` holds for good and not for bad (or bad is past the end): the last that holds.
    template <class Fits>
    static int64_t bisect(const Fits& fits, int64_t good, int64_t bad) {
        while (bad - good > 1) {
            const int64_t mid = good + (bad - good) / 2;
            if (fits(mid)) {
                good = mid;
            } else {
                bad = mid;
            }
        }
        return good;
    }

    double rate_;
    double scale_;
    DecimalRounding rounding_;
    double payment_;
    double balance_;
    double principal_ = 0;
    double interest_ = 0;
    int64_t& budget_;
};

}  // namespace

bool amortize(const FinanceRegisters& regs, bool beginMode, int digits, AmortRange range,
              AmortTotals& totals) {
    const double periods = regs.periodsPerYear;
    if (!(periods >= 1) || !std::isfinite(periods)) return false;
    const double rate = regs.tvmRate / (periods * 100);
    int64_t budget = kSinglePeriodBudget;
    Schedule schedule(rate, digits, roundDecimals(regs.tvmPMT, digits),
                      roundDecimals(regs.tvmPV, digits), budget);
    // The periods before the range only move the balance.
    schedule.run(1, static_cast<int64_t>(range.first) - 1, false, beginMode);
    const AmortTotals before = schedule.totals();
    Schedule inRange(rate, digits, roundDecimals(regs.tvmPMT, digits), before.balance, budget);
    inRange.run(range.first, range.last, true, beginMode);
    if (inRange.exhausted()) return false;
    // Infinite registers (a PV keyed as 1E999) can give totals that are not numbers: the
    // schedule has no answer then, and the old totals stay.
    const AmortTotals worked = inRange.totals();
    if (std::isnan(worked.principal) || std::isnan(worked.interest) || std::isnan(worked.balance)) {
        return false;
    }
    totals = worked;
    return true;
}

}  // namespace zantor
