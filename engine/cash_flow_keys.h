#pragma once
#include "engine/calculator.h"

namespace zantor {

// CFj, Nj, NPV and IRR/YR, and the digits, point, + and - under the cash-flow prefixes: handled
// (with the closing step where the key runs it) and true, or false.
bool pressCashFlowKey(Calculator& calc, KeyCode code);

}  // namespace zantor
