// Power: OFF blanks the display, drops the pending arithmetic and closes the window; ON while
// off brings the display back with every register as it was.
#include "engine/core_keys.h"

namespace zantor::core {

void pressON(Calculator& calc) {
    // ON is pressed outside the key map (only while off), so it ends the shift itself.
    calc.shift = ShiftState::kNone;
    calc.isOn = true;
    calc.display->batteryAnnunciator = false;
    calc.display->clearEntry(true);
}

void pressOFF(Calculator& calc) {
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
    // Every level is dropped, not only the current one: their operands were just zeroed,
    // and an outer operation left waiting would turn the next result after ON into 0.
    calc.pendingOp.fill(PendingOp::kNone);
    calc.level = 0;
    calc.storeOp = PendingOp::kNone;
    calc.constantOp = PendingOp::kNone;
    if (calc.window) {
        calc.window->deactivate();
        calc.window->requestClose();
    }
}

}  // namespace zantor::core
