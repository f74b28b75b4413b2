#pragma once
// What no input may break in the machine, for the machines the key and state fuzzers make: a
// breach aborts, so libFuzzer reports the input.
#include "engine/calculator.h"

namespace zantor {

// The levels, the cash-flow index, P/YR, the display's cells, marks and entry counters, and
// every register holding a number.
void checkInvariants(const Calculator& calc);

}  // namespace zantor
