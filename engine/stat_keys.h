#pragma once
#include "engine/calculator.h"

namespace zantor {

// Σ+, Σ-, CLΣ, the statistics functions and the recall of the sums: handled (with the closing step
// where the key runs it) and true, or false.
bool pressStatKey(Calculator& calc, KeyCode code);

}  // namespace zantor
