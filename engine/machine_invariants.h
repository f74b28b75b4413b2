#pragma once
// What the keys never leave behind in a machine: the one check that the saved-state reader
// makes of every machine it reads and the fuzzers make after every key.
#include <string>

#include "engine/calculator.h"

namespace zantor {

// Empty when the machine is sound; otherwise one line saying the first thing wrong: the
// levels and the operations waiting on them, the cash-flow index, P/YR, the statistics sums,
// the display's cells, marks, DISP and entry counters, and every register holding a number.
std::string machineFault(const Calculator& calc);

}  // namespace zantor
