// Σ+ and Σ-, CLΣ and the six statistics functions (orange 4 to 9).
#include "engine/stat_keys.h"

#include "finance/statistics.h"

namespace zantor::stat {
namespace {

// Σ+ and Σ-: x INPUT y gives the point (x, y), a lone number the point (x, 0). Shows n. A
// point too large for the sums is refused with ERROR STAT; Σ- with no points does nothing.
void takeStatPoint(Calculator& calc, bool remove) {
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
    if (!taken && (hadPoints || !remove)) display.error = ErrorCode::kStat;
}

// Shows the first result; a second one is kept for SWAP. A second result of 0 leaves the STAT
// annunciator as it was. A failure shows its value with ERROR STAT and keeps SWAP's value.
void showStatResult(Calculator& calc, const StatResult& result) {
    Display& display = *calc.display;
    display.showValue(result.first);
    if (!result.ok) {
        display.error = ErrorCode::kStat;
        return;
    }
    if (!result.hasSecond) {
        display.statSecond = false;
        return;
    }
    calc.secondValue = result.second;
    if (result.second != 0) display.statSecond = true;
}

}  // namespace

void pressSigmaPlus(Calculator& calc) {
    takeStatPoint(calc, false);
}

void pressSigmaMinus(Calculator& calc) {
    takeStatPoint(calc, true);
}

void pressCLSigma(Calculator& calc) {
    calc.stats = StatRegisters{};
    calc.display->clearEntry(true);
}

// Only the two estimates take (and so complete) the displayed number.
void pressXHatR(Calculator& calc) {
    showStatResult(calc, statEstimateX(calc.stats, calc.evaluate(true)));
}

void pressYHatM(Calculator& calc) {
    showStatResult(calc, statEstimateY(calc.stats, calc.evaluate(true)));
}

void pressXBarW(Calculator& calc) {
    showStatResult(calc, statWeightedMean(calc.stats));
}

void pressXBarYBar(Calculator& calc) {
    showStatResult(calc, statMeans(calc.stats));
}

void pressSxSy(Calculator& calc) {
    showStatResult(calc, statSampleDeviations(calc.stats));
}

void pressSigmaXSigmaY(Calculator& calc) {
    showStatResult(calc, statPopulationDeviations(calc.stats));
}

}  // namespace zantor::stat
