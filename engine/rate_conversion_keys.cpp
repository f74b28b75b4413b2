// NOM% and EFF%: the nominal and effective annual rates, each computed from the other and P/YR
// by the register key protocol.
#include "engine/rate_conversion_keys.h"

#include "engine/register_key_protocol.h"
#include "finance/rates.h"

namespace zantor::rates {

using namespace register_key;

void pressNOM(Calculator& calc) {
    FinanceRegisters& f = calc.finance;
    const double v = obtain(
        calc, f.nomRate,
        [&] {
            const SolveResult r = nominalFromEffective(f.effRate, f.periodsPerYear);
            if (!r.ok) calc.display->error = ErrorCode::kTvm;
            return r.value;
        },
        true);
    f.nomRate = v;
    f.tvmRate = v;
    finish(calc, v);
}

void pressEFF(Calculator& calc) {
    FinanceRegisters& f = calc.finance;
    const double v = obtain(
        calc, f.effRate,
        [&] {
            const SolveResult r = effectiveFromNominal(f.nomRate, f.periodsPerYear);
            if (!r.ok) calc.display->error = ErrorCode::kTvm;
            return r.value;
        },
        true);
    f.effRate = v;
    finish(calc, v);
}

}  // namespace zantor::rates
