#include "engine/cash_flow_keys.h"

namespace zantor {

bool pressCashFlowKey(Calculator& calc, KeyCode code) {
    (void)calc;
    (void)code;
    return false;
}

}  // namespace zantor
