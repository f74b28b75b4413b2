#pragma once
#include "engine/calculator.h"

namespace zantor {

// N, I/YR, PV, PMT, FV and their orange functions, BEG/END, AMORT and = during an AMORT review, MU,
// CST, PRC, MAR: handled (with the closing step where the key runs it) and true, or false.
bool pressTvmKey(Calculator& calc, KeyCode code);

}  // namespace zantor
