#pragma once
// The time-value-of-money keys: N, I/YR, PV, PMT and FV with xP/YR and P/YR (by the register
// key protocol), BEG/END, and AMORT with the = key that steps through its results.
#include "engine/calculator.h"

namespace zantor::tvm {

void pressN(Calculator& calc);
void pressXPYR(Calculator& calc);  // xP/YR
void pressIYR(Calculator& calc);   // I/YR
void pressPV(Calculator& calc);
void pressPMT(Calculator& calc);
void pressPYR(Calculator& calc);  // P/YR
void pressFV(Calculator& calc);
void pressBEGEND(Calculator& calc);  // BEG/END

// AMORT and the = after it end without the closing step, so the AMORT tag stays.
void pressAMORT(Calculator& calc);
// = while an AMORT result is showing: PRIN, INT, BAL, then the range again.
void pressAmortNext(Calculator& calc);

}  // namespace zantor::tvm
