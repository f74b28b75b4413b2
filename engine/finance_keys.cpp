#include "engine/finance_keys.h"

#include "engine/cash_flow_keys.h"
#include "engine/stat_keys.h"
#include "engine/tvm_keys.h"

namespace zantor {

bool pressFinanceKey(Calculator& calc, KeyCode code) {
    // The cash-flow prefixes take the digits, the point, + and - first.
    if (pressCashFlowKey(calc, code)) return true;
    if (pressStatKey(calc, code)) return true;
    return pressTvmKey(calc, code);
}

}  // namespace zantor
