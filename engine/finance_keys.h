#pragma once
// The financial and statistical keys of the dispatcher.
#include "engine/calculator.h"

namespace zantor {

// Handles the key if it is a financial or statistical one under the current shift and
// prefix (including the closing step where the key runs it). False when the key is not
// one of them, and the ordinary keys then handle it.
bool pressFinanceKey(Calculator& calc, KeyCode code);

}  // namespace zantor
