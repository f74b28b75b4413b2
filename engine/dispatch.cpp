// The frame of every key press: the power state, the key map's binding for the key under the
// current shift and prefix, and the end the binding names (most keys: the closing step).
#include "engine/core_keys.h"
#include "engine/key_map.h"
#include "pictures/resource_ids.h"

namespace zantor {
namespace {

// What the key map says goes out at a key's end.
void endKey(Calculator& calc, KeyEnd end) {
    switch (end) {
        case KeyEnd::kClosingStep:
        case KeyEnd::kClosingStepShiftOut:
            calc.closingStep();
            break;
        case KeyEnd::kTagsStay:
        case KeyEnd::kTagsStayShiftOut:
            calc.shiftAnnunciatorsOut();
            break;
        case KeyEnd::kNoClosingStep:
        case KeyEnd::kHandlerDecides:
            return;
    }
    if (end == KeyEnd::kClosingStepShiftOut || end == KeyEnd::kTagsStayShiftOut) {
        calc.shift = ShiftState::kNone;
    }
}

}  // namespace

void Calculator::pressKey(KeyCode code) {
    // Before load there is no display to show anything on, so no key acts.
    if (!display) return;
    KeyObserver* const observer = keyObserver;
    KeyFound found;
    if (observer != nullptr) {
        found = {shift, prefixMode, isOn, isOn && display->entering, display->error};
    }
    if (!isOn) {
        if (code == key::kON) core::pressON(*this);
    } else if (code < 0 || code >= kKeyCount) {
        closingStep();
    } else {
        const KeyBinding& binding = findKeyBinding(*this, code);
        binding.handler(*this);
        endKey(*this, binding.end);
    }
    if (observer != nullptr) observer->keyPressed(*this, code, found);
}

bool Calculator::pressCommand(int commandId) {
    if (commandId < IDM_KEY_FIRST || commandId > IDM_KEY_LAST) return false;
    pressKey(commandId - IDM_KEY_FIRST);
    keyDown = true;
    releaseKey();
    return true;
}

bool Calculator::releaseKey() {
    if (!keyDown) return false;
    if (shiftLatched) {
        shiftLatched = false;
    } else {
        shift = ShiftState::kNone;
    }
    keyDown = false;
    return true;
}

}  // namespace zantor
