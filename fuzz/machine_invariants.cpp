/*
 * Hands the fault text machineFault returns for a machine to fuzz::breach; an empty text means no
 * fault.
 */
#include "fuzz/machine_invariants.h"

#include <string>

#include "engine/machine_invariants.h"
#include "fuzz/fuzz_support.h"

namespace zantor {

void checkInvariants(const Calculator& calc) {
    const std::string fault = machineFault(calc);
    if (!fault.empty()) fuzz::breach(fault.c_str());
}

}  // namespace zantor
