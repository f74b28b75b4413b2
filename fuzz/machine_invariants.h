#pragma once
// What no input may break in the machine: a breach aborts, so libFuzzer reports the input.
// The same checks as the machine fuzzer's own, for the machines the state fuzzer loads.
#include "engine/calculator.h"

namespace zantor {

void breach(const char* what);
// The levels, the cash-flow index, P/YR, the display's cells, marks and entry counters, and
// every register holding a number.
void checkInvariants(const Calculator& calc);

}  // namespace zantor
