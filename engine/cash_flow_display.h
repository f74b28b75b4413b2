#pragma once
#include "engine/calculator.h"

namespace zantor {

// Shows the current cash-flow register, its flow or its count, announced by its number: the
// number shows first as a message and the value after the message time. Ends the cash-flow
// prefix; the C-FLOW tag stays until a key runs the closing step (the key map ends the shift).
void showCashFlow(Calculator& calc, bool showCount);

}  // namespace zantor
