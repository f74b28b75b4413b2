#pragma once
// The business percentages, by the register key protocol.
#include "engine/calculator.h"

namespace zantor::business {

void pressMU(Calculator& calc);
void pressCST(Calculator& calc);
void pressPRC(Calculator& calc);
// MAR shares its key with BEG/END; the key map ends its shift at once, not at the release.
void pressMAR(Calculator& calc);

}  // namespace zantor::business
