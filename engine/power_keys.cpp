// Power: OFF blanks the display, drops the pending arithmetic and closes the window; ON while
// off brings the display back with every register as it was.
#include "engine/core_keys.h"

namespace zantor::core {

void pressOn(Calculator& calc) {
    calc.shift = shift::kNone;
    calc.isOn = true;
    calc.display->batteryAnnunciator = false;
    calc.display->clearEntry(true);
}

void pressOff(Calculator& calc) {
    Display& display = *calc.display;
    display.inputAnnunciator = false;
    display.beginMode = false;
    display.batteryAnnunciator = false;
    calc.isOn = false;
    display.clearEntry(false);
    calc.pendingOperand.fill(0);
    calc.secondValue = 0;
    calc.constantOperand = 0;
    calc.percentPending = false;
    calc.pendingOp[calc.level] = op::kNone;
    calc.storeOp = op::kNone;
    calc.constantOp = op::kNone;
    if (calc.window) {
        calc.window->deactivate();
        calc.window->requestClose();
    }
}

}  // namespace zantor::core
