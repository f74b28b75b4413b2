#pragma once
// The cash-flow keys. What CFj and Nj do under each prefix, and which of their ends leave the
// C-FLOW tag showing, is written in the key map; these are the jobs it names.
#include "engine/calculator.h"

namespace zantor::cash_flow {

// A current register after CF0, the only kind whose count or (through STO CFj CFj) flow can
// be set in place.
bool laterRegisterIsCurrent(const Calculator& calc);
// CF14 is entered already: CFj stores nothing more.
bool flowsFull(const Calculator& calc);

// STO CFj and RCL CFj (STO Nj too): the register number comes next.
void beginStoRegister(Calculator& calc);
void beginRclRegister(Calculator& calc);
// The flow after the last one entered; CFj once the registers are full.
void enterNextFlow(Calculator& calc);
void refuseFullFlows(Calculator& calc);
// STO CFj CFj: the current register takes the evaluated value.
void storeCurrentFlow(Calculator& calc);
// Nj: the count of the current register.
void setFlowCount(Calculator& calc);
// Where no register after CF0 is current, a flow or count cannot be set: ERROR FUNC.
void refuseRegister(Calculator& calc);
// RCL CFj CFj, RCL CFj Nj: the current register's flow; RCL Nj: its count.
void showCurrentFlow(Calculator& calc);
void showCurrentCount(Calculator& calc);

void pressNPV(Calculator& calc);
void pressIRRYR(Calculator& calc);  // IRR/YR

// Under STO CFj and RCL CFj: a digit of the register number, its point (CF10 to CF14), and
// + and - to step to the next or previous register.
void pressRegisterDigit(Calculator& calc, int digit);
void pressRegisterPoint(Calculator& calc);
void pressNextRegister(Calculator& calc);
void pressPreviousRegister(Calculator& calc);

}  // namespace zantor::cash_flow
