// Σ+ and Σ-, CLΣ, the six statistics functions (orange 4 to 9) and the recall of the sums
// (purple 4 to 9). All of them end through the closing step.
#include "engine/stat_keys.h"

#include "finance/statistics.h"

namespace zantor {

namespace {

// Σ+ and Σ-: x INPUT y gives the point (x, y), a lone number the point (x, 0). Shows n. A
// point too large for the sums is refused with ERROR STAT; Σ- with no points does nothing.
void pressSigma(Calculator& calc, bool remove) {
    Display& display = *calc.display;
    const double v = calc.evaluate(true);
    double x = v;
    double y = 0;
    if (display.inputAnnunciator) {
        x = calc.secondValue;
        y = v;
    }
    display.inputAnnunciator = false;
    const bool hadPoints = calc.stats.statN != 0;
    const bool taken = remove ? removeStatPoint(calc.stats, x, y) : addStatPoint(calc.stats, x, y);
    display.showValue(calc.stats.statN);
    if (!taken && (hadPoints || !remove)) display.error = error::kStat;
}

void pressClearStats(Calculator& calc) {
    calc.stats = StatRegisters{};
    calc.display->clearEntry(true);
}

// Shows the first result; a second one is kept for SWAP. A second result of 0 leaves the STAT
// annunciator as it was. A failure shows its value with ERROR STAT and keeps SWAP's value.
void showStatResult(Calculator& calc, const StatResult& result) {
    Display& display = *calc.display;
    display.showValue(result.first);
    if (!result.ok) {
        display.error = error::kStat;
        return;
    }
    if (!result.hasSecond) {
        display.statSecond = false;
        return;
    }
    calc.secondValue = result.second;
    if (result.second != 0) display.statSecond = true;
}

// Orange 4 to 9. Only the two estimates take (and so complete) the displayed number.
void pressStatFunction(Calculator& calc, int digit) {
    const StatRegisters& s = calc.stats;
    switch (digit) {
        case 4:
            showStatResult(calc, statEstimateX(s, calc.evaluate(true)));
            break;
        case 5:
            showStatResult(calc, statEstimateY(s, calc.evaluate(true)));
            break;
        case 6:
            showStatResult(calc, statWeightedMean(s));
            break;
        case 7:
            showStatResult(calc, statMeans(s));
            break;
        case 8:
            showStatResult(calc, statSampleDeviations(s));
            break;
        default:
            showStatResult(calc, statPopulationDeviations(s));
            break;
    }
}

// Purple 4 to 9: n, Σx, Σy, Σx², Σy², Σxy, recalled like a register. Under any prefix but
// RCL the key does nothing.
void pressRecallSum(Calculator& calc, int digit) {
    if (calc.prefixMode != prefix::kNone && calc.prefixMode != prefix::kRcl) return;
    const StatRegisters& s = calc.stats;
    const double sums[] = {s.statN, s.sumX, s.sumY, s.sumX2, s.sumY2, s.sumXY};
    calc.display->showValue(sums[digit - 4]);
    calc.prefixMode = prefix::kNone;
    if (calc.pendingOp[calc.level] == op::kNone) calc.pendingOp[calc.level] = op::kRecall;
}

}  // namespace

bool pressStatKey(Calculator& calc, KeyCode code) {
    if (!calc.display) return false;
    const bool orange = calc.shift == ShiftState::kOrange;
    const bool purple = calc.shift == ShiftState::kPurple;
    const int digit = digitOfKey(code);
    if (code == key::kSigmaPlus) {
        pressSigma(calc, orange);
    } else if (orange && code == key::kToM) {
        pressClearStats(calc);
    } else if (digit >= 4 && orange) {
        pressStatFunction(calc, digit);
    } else if (digit >= 4 && purple) {
        pressRecallSum(calc, digit);
    } else {
        return false;
    }
    calc.closingStep();
    return true;
}

}  // namespace zantor
