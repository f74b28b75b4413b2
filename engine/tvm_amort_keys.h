#pragma once
// AMORT and the = key that steps through its results. Both end without the closing step, so
// the AMORT tag stays.
#include "engine/calculator.h"

namespace zantor::tvm {

void pressAmort(Calculator& calc);
// = while an AMORT result is showing: PRIN, INT, BAL, then the range again.
void pressAmortNext(Calculator& calc);

}  // namespace zantor::tvm
