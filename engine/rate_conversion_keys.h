#pragma once
// NOM% and EFF%, by the register key protocol.
#include "engine/calculator.h"

namespace zantor::rates {

void pressNOM(Calculator& calc);  // NOM%
void pressEFF(Calculator& calc);  // EFF%

}  // namespace zantor::rates
