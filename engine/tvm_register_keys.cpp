// N, I/YR, PV, PMT and FV, with xP/YR and P/YR, by the register key protocol; and BEG/END.
#include <cmath>

#include "engine/register_key_protocol.h"
#include "engine/tvm_keys.h"
#include "finance/tvm.h"

namespace zantor::tvm {
namespace {

using namespace register_key;

// A TVM solver's answer, or ERROR TVM and the register's current value.
double answerOfTvm(Calculator& calc, const SolveResult& r) {
    return answerOf(calc, r, ErrorCode::kTvm);
}

// N, PV, PMT and FV: the register each keeps, its solver, and whether a computed value is
// marked (PV's is, so that a following TVM key stores it instead of solving).
template <double FinanceRegisters::*Register, auto Solve, bool MarksComputed>
void pressTvmRegister(Calculator& calc) {
    const bool begin = calc.display->beginMode;
    pressRegisterKey(
        calc, Register, [&] { return answerOfTvm(calc, Solve(calc.finance, begin)); },
        MarksComputed);
}

bool validPeriodsPerYear(double v) {
    return std::isfinite(v) && v >= 1 && v == std::floor(v);
}

}  // namespace

void pressN(Calculator& calc) {
    pressTvmRegister<&FinanceRegisters::tvmN, solveN, false>(calc);
}

void pressPV(Calculator& calc) {
    pressTvmRegister<&FinanceRegisters::tvmPV, solvePV, true>(calc);
}

void pressPMT(Calculator& calc) {
    pressTvmRegister<&FinanceRegisters::tvmPMT, solvePMT, false>(calc);
}

void pressFV(Calculator& calc) {
    pressTvmRegister<&FinanceRegisters::tvmFV, solveFV, false>(calc);
}

void pressXPYR(Calculator& calc) {
    FinanceRegisters& f = calc.finance;
    if (branchOf(calc) == Branch::kCompute) {
        // Nothing keyed: solve N, which also gives the years; N is what shows, as when the
        // years are keyed.
        pressN(calc);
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

void pressIYR(Calculator& calc) {
    FinanceRegisters& f = calc.finance;
    Display& display = *calc.display;
    const bool plain = noPrefix(calc);
    double v = obtain(
        calc, f.tvmRate,
        [&] { return answerOfTvm(calc, solveRate(f, display.beginMode, display.digits)); }, true);
    const bool noSolution = plain && v < 0;
    if (noSolution) v = 0;
    f.tvmRate = v;
    f.nomRate = v;
    display.showValue(v);
    // The message is seen first, and the 0 once it times out.
    if (noSolution) display.showText(" no Solutjon", DisplayMessage::kNoSolution);
    calc.prefixMode = PrefixMode::kNone;
}

void pressPYR(Calculator& calc) {
    FinanceRegisters& f = calc.finance;
    // There is nothing to compute: with no number keyed the shown value is taken.
    const double v = obtain(
        calc, f.periodsPerYear, [&] { return calc.evaluate(true); }, false);
    if (validPeriodsPerYear(v)) {
        // The years keep their number of periods.
        f.tvmYears *= f.periodsPerYear / v;
        f.periodsPerYear = v;
    } else {
        calc.display->error = ErrorCode::kTvm;
    }
    finish(calc, v);
}

void pressBEGEND(Calculator& calc) {
    // BEG/END leaves any prefix pending.
    calc.display->beginMode = !calc.display->beginMode;
}

}  // namespace zantor::tvm
