#include "engine/finance_keys.h"

namespace zantor {

bool pressFinanceKey(Calculator& calc, KeyCode code) {
    (void)calc;
    (void)code;
    return false;
}

}  // namespace zantor
