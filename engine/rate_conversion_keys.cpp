// NOM% and EFF%: the nominal and effective annual rates, each computed from the other and P/YR
// by the register key protocol.
#include "engine/rate_conversion_keys.h"

#include "engine/register_key_protocol.h"
#include "finance/rates.h"

namespace zantor::rates {
namespace {

// The register the key keeps, the rate it converts from, the conversion (a failure raises
// ERROR TVM), and the register that shares the value: the nominal rate is I/YR's. A computed
// rate is marked, so that a following TVM key stores it instead of solving.
template <double FinanceRegisters::*Register, double FinanceRegisters::*From, auto Convert,
          double FinanceRegisters::*Shared = nullptr>
void pressRateConversion(Calculator& calc) {
    FinanceRegisters& f = calc.finance;
    register_key::pressRegisterKey(
        calc, Register,
        [&] {
            return register_key::answerOf(calc, Convert(f.*From, f.periodsPerYear),
                                          ErrorCode::kTvm);
        },
        true, Shared);
}

}  // namespace

void pressNOM(Calculator& calc) {
    pressRateConversion<&FinanceRegisters::nomRate, &FinanceRegisters::effRate,
                        nominalFromEffective, &FinanceRegisters::tvmRate>(calc);
}

void pressEFF(Calculator& calc) {
    pressRateConversion<&FinanceRegisters::effRate, &FinanceRegisters::nomRate,
                        effectiveFromNominal>(calc);
}

}  // namespace zantor::rates
