// The business percentages MU, CST, PRC and MAR, by the register key protocol.
#include "engine/business_keys.h"

#include "engine/register_key_protocol.h"
#include "finance/business.h"

namespace zantor::business {
namespace {

using namespace register_key;

// A business-percentage computation's answer, or ERROR FUNC and 0.
double percentageOf(Calculator& calc, SolveResult r) {
    if (!r.ok) calc.display->error = ErrorCode::kFunc;
    return r.ok ? r.value : 0.0;
}

}  // namespace

void pressMU(Calculator& calc) {
    FinanceRegisters& f = calc.finance;
    const double v = obtain(
        calc, f.muRate, [&] { return percentageOf(calc, markupOnCost(f)); }, false);
    f.muRate = v;
    f.marRate = v;
    finish(calc, v);
}

void pressCST(Calculator& calc) {
    FinanceRegisters& f = calc.finance;
    const double v = obtain(
        calc, f.cost, [&] { return percentageOf(calc, costFromMarkup(f)); }, false);
    f.cost = v;
    finish(calc, v);
}

void pressPRC(Calculator& calc) {
    FinanceRegisters& f = calc.finance;
    const double v = obtain(
        calc, f.price, [&] { return percentageOf(calc, priceFromMarkup(f)); }, false);
    f.price = v;
    finish(calc, v);
}

void pressMAR(Calculator& calc) {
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

}  // namespace zantor::business
