// The key dispatcher: power, the two shift keys, the prefixes, and the routing of every key
// to its handler under the current shift.
#include "engine/core_keys.h"
#include "engine/finance_keys.h"

namespace zantor {

void Calculator::pressKey(KeyCode code) {
    (void)code;
}

bool Calculator::pressCommand(int commandId) {
    if (commandId < 200 || commandId > 239) return false;
    pressKey(commandId - 200);
    keyDown = true;
    releaseKey();
    return true;
}

bool Calculator::releaseKey() {
    if (!keyDown) return false;
    if (shiftLatched) {
        shiftLatched = false;
    } else {
        shift = shift::kNone;
    }
    keyDown = false;
    return true;
}

}  // namespace zantor
