#pragma once
// The cash-flow keys. CFj, Nj and the register-number keys end without the closing step, so
// the C-FLOW tag stays; Nj without a prefix runs it itself when no count can be set.
#include "engine/calculator.h"

namespace zantor::cash_flow {

void pressCFj(Calculator& calc);
void pressNj(Calculator& calc);
void pressNPV(Calculator& calc);
void pressIRRYR(Calculator& calc);  // IRR/YR

// Under STO CFj and RCL CFj: a digit of the register number, its point (CF10 to CF14), and
// + and - to step to the next or previous register.
void pressRegisterDigit(Calculator& calc, int digit);
void pressRegisterPoint(Calculator& calc);
void pressNextRegister(Calculator& calc);
void pressPreviousRegister(Calculator& calc);

}  // namespace zantor::cash_flow
