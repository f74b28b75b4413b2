#pragma once
// The financial register keys: each stores the shown number into its register, recalls the
// register, or computes it from the others, chosen by the prefix, the pending operation and
// whether a number is being keyed. Each runs the closing step.
#include "engine/calculator.h"

namespace zantor::tvm {

void pressN(Calculator& calc);
void pressYears(Calculator& calc);  // xP/YR
void pressRate(Calculator& calc);   // I/YR
void pressPV(Calculator& calc);
void pressPMT(Calculator& calc);
void pressPeriodsPerYear(Calculator& calc);  // P/YR
void pressFV(Calculator& calc);
void pressNominal(Calculator& calc);    // NOM%
void pressEffective(Calculator& calc);  // EFF%
void pressMarkup(Calculator& calc);     // MU
void pressCost(Calculator& calc);       // CST
void pressPrice(Calculator& calc);      // PRC
void pressMargin(Calculator& calc);     // MAR

}  // namespace zantor::tvm
