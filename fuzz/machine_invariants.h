#pragma once
// The machine's invariants (engine/machine_invariants.h) for the machines the key and state
// fuzzers make: a breach aborts, so libFuzzer reports the input.
#include "engine/calculator.h"

namespace zantor {

void checkInvariants(const Calculator& calc);

}  // namespace zantor
