#include "engine/tvm_register_keys.h"

#include <cmath>

#include "finance/business.h"
#include "finance/rates.h"
#include "finance/tvm.h"

namespace zantor::tvm {
namespace {

enum class Branch { kRecall, kStore, kCompute };

// The cash-flow and DISP prefixes mean nothing to these keys: they act as with no prefix.
bool storePrefix(const Calculator& calc) {
    return calc.prefixMode == prefix::kSto;
}
bool recallPrefix(const Calculator& calc) {
    return calc.prefixMode == prefix::kRcl;
}
bool noPrefix(const Calculator& calc) {
    return !storePrefix(calc) && !recallPrefix(calc);
}

Branch branchOf(const Calculator& calc) {
    if (recallPrefix(calc)) return Branch::kRecall;
    if (storePrefix(calc)) return Branch::kStore;
    // A number keyed or an operation waiting (the recall marker too) is stored.
    if (calc.pendingOp[calc.level] != op::kNone || calc.display->entering) return Branch::kStore;
    return Branch::kCompute;
}

// The recall marker: the value now shown is one the next register key stores, not solves.
void markShownValue(Calculator& calc) {
    calc.pendingOp[calc.level] = op::kRecall;
}

// The value the key works with. `compute` gives the computed value; keys whose result is a
// rate or PV then mark it, so that a following TVM key stores it instead of solving.
template <class Compute>
double obtain(Calculator& calc, double recalled, Compute compute, bool marksComputed) {
    switch (branchOf(calc)) {
        case Branch::kRecall:
            if (calc.pendingOp[calc.level] == op::kNone) markShownValue(calc);
            return recalled;
        case Branch::kStore:
            return calc.evaluate(true);
        case Branch::kCompute:
            break;
    }
    const double v = compute();
    if (marksComputed) markShownValue(calc);
    return v;
}

void finish(Calculator& calc, double shown) {
    calc.display->showValue(shown);
    calc.prefixMode = prefix::kNone;
    calc.closingStep();
}

// A TVM solver's answer, or ERROR TVM and the register's current value.
double answerOf(Calculator& calc, SolveResult r) {
    if (!r.ok) calc.display->error = error::kTvm;
    return r.value;
}

// A business-percentage computation's answer, or ERROR FUNC and 0.
double percentageOf(Calculator& calc, SolveResult r) {
    if (!r.ok) calc.display->error = error::kFunc;
    return r.ok ? r.value : 0.0;
}

bool validPeriodsPerYear(double v) {
    return std::isfinite(v) && v >= 1 && v == std::floor(v);
}

}  // namespace

void pressN(Calculator& calc) {
    FinanceRegisters& f = calc.finance;
    const bool begin = calc.display->beginMode;
    const double v = obtain(
        calc, f.tvmN, [&] { return answerOf(calc, solveN(f, begin)); }, false);
    f.tvmN = v;
    finish(calc, v);
}

void pressYears(Calculator& calc) {
    FinanceRegisters& f = calc.finance;
    Display& display = *calc.display;
    if (branchOf(calc) == Branch::kCompute) {
        // Nothing keyed: solve N, which also gives the years; N is what shows, as when the
        // years are keyed.
        const SolveResult n = solveN(f, display.beginMode);
        if (!n.ok) display.error = error::kTvm;
        f.tvmN = n.value;
        finish(calc, n.value);
        return;
    }
    const bool plain = noPrefix(calc);
    // Stored or recalled years: the computing branch was taken above.
    double v = obtain(
        calc, f.tvmYears, [] { return 0.0; }, false);
    f.tvmYears = v;
    if (plain) {
        v = v * f.periodsPerYear;
        f.tvmN = v;
    }
    finish(calc, v);
}

void pressRate(Calculator& calc) {
    FinanceRegisters& f = calc.finance;
    Display& display = *calc.display;
    const bool plain = noPrefix(calc);
    double v = obtain(
        calc, f.tvmRate,
        [&] { return answerOf(calc, solveRate(f, display.beginMode, display.digits)); }, true);
    const bool noSolution = plain && v < 0;
    if (noSolution) v = 0;
    f.tvmRate = v;
    f.nomRate = v;
    display.showValue(v);
    // The message is seen first, and the 0 once it times out.
    if (noSolution) display.showText(" no Solutjon");
    calc.prefixMode = prefix::kNone;
    calc.closingStep();
}

void pressPV(Calculator& calc) {
    FinanceRegisters& f = calc.finance;
    const bool begin = calc.display->beginMode;
    const double v = obtain(
        calc, f.tvmPV, [&] { return answerOf(calc, solvePV(f, begin)); }, true);
    f.tvmPV = v;
    finish(calc, v);
}

void pressPMT(Calculator& calc) {
    FinanceRegisters& f = calc.finance;
    const bool begin = calc.display->beginMode;
    const double v = obtain(
        calc, f.tvmPMT, [&] { return answerOf(calc, solvePMT(f, begin)); }, false);
    f.tvmPMT = v;
    finish(calc, v);
}

void pressFV(Calculator& calc) {
    FinanceRegisters& f = calc.finance;
    const bool begin = calc.display->beginMode;
    const double v = obtain(
        calc, f.tvmFV, [&] { return answerOf(calc, solveFV(f, begin)); }, false);
    f.tvmFV = v;
    finish(calc, v);
}

void pressPeriodsPerYear(Calculator& calc) {
    FinanceRegisters& f = calc.finance;
    // There is nothing to compute: with no number keyed the shown value is taken.
    const double v = obtain(
        calc, f.periodsPerYear, [&] { return calc.evaluate(true); }, false);
    if (validPeriodsPerYear(v)) {
        // The years keep their number of periods.
        f.tvmYears *= f.periodsPerYear / v;
        f.periodsPerYear = v;
    } else {
        calc.display->error = error::kTvm;
    }
    finish(calc, v);
}

void pressNominal(Calculator& calc) {
    FinanceRegisters& f = calc.finance;
    const double v = obtain(
        calc, f.nomRate,
        [&] {
            const SolveResult r = nominalFromEffective(f.effRate, f.periodsPerYear);
            if (!r.ok) calc.display->error = error::kTvm;
            return r.value;
        },
        true);
    f.nomRate = v;
    f.tvmRate = v;
    finish(calc, v);
}

void pressEffective(Calculator& calc) {
    FinanceRegisters& f = calc.finance;
    const double v = obtain(
        calc, f.effRate,
        [&] {
            const SolveResult r = effectiveFromNominal(f.nomRate, f.periodsPerYear);
            if (!r.ok) calc.display->error = error::kTvm;
            return r.value;
        },
        true);
    f.effRate = v;
    finish(calc, v);
}

void pressMarkup(Calculator& calc) {
    FinanceRegisters& f = calc.finance;
    const double v = obtain(
        calc, f.muRate, [&] { return percentageOf(calc, markupOnCost(f)); }, false);
    f.muRate = v;
    f.marRate = v;
    finish(calc, v);
}

void pressCost(Calculator& calc) {
    FinanceRegisters& f = calc.finance;
    const double v = obtain(
        calc, f.cost, [&] { return percentageOf(calc, costFromMarkup(f)); }, false);
    f.cost = v;
    finish(calc, v);
}

void pressPrice(Calculator& calc) {
    FinanceRegisters& f = calc.finance;
    const double v = obtain(
        calc, f.price, [&] { return percentageOf(calc, priceFromMarkup(f)); }, false);
    f.price = v;
    finish(calc, v);
}

void pressMargin(Calculator& calc) {
    FinanceRegisters& f = calc.finance;
    // MAR shares its key with BEG/END and ends its shift at once, not at the release.
    calc.shift = ShiftState::kNone;
    calc.display->statsAnnunciator = false;
    const double v = obtain(
        calc, f.marRate, [&] { return percentageOf(calc, marginOnPrice(f)); }, false);
    f.marRate = v;
    f.muRate = v;
    finish(calc, v);
}

}  // namespace zantor::tvm
