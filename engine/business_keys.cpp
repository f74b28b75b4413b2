// The business percentages MU, CST, PRC and MAR, by the register key protocol.
#include "engine/business_keys.h"

#include "engine/register_key_protocol.h"
#include "finance/business.h"

namespace zantor::business {
namespace {

// The register the key keeps, the computation that gives it from the others (a failure raises
// ERROR FUNC and gives 0), and the register that holds the same percentage, where there is
// one: MU and MAR keep each other.
template <double FinanceRegisters::*Register, auto Compute,
          double FinanceRegisters::*Shared = nullptr>
void pressPercentage(Calculator& calc) {
    register_key::pressRegisterKey(
        calc, Register,
        [&] { return register_key::answerOf(calc, Compute(calc.finance), ErrorCode::kFunc); },
        false, Shared);
}

}  // namespace

void pressMU(Calculator& calc) {
    pressPercentage<&FinanceRegisters::muRate, markupOnCost, &FinanceRegisters::marRate>(calc);
}

void pressCST(Calculator& calc) {
    pressPercentage<&FinanceRegisters::cost, costFromMarkup>(calc);
}

void pressPRC(Calculator& calc) {
    pressPercentage<&FinanceRegisters::price, priceFromMarkup>(calc);
}

void pressMAR(Calculator& calc) {
    pressPercentage<&FinanceRegisters::marRate, marginOnPrice, &FinanceRegisters::muRate>(calc);
}

}  // namespace zantor::business
