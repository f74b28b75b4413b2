// Saving and loading the whole machine. A load reads into a scratch machine first, so a fault
// anywhere in the text leaves the real one untouched until it is made fresh.
#include "engine/machine_state.h"

#include "engine/state_fields.h"

namespace zantor {
namespace {

const std::string& freshText() {
    static const std::string text = [] {
        ManualClock clock;
        Calculator fresh(clock);
        fresh.loadWithoutPictures();
        return state::writeFields(fresh);
    }();
    return text;
}

}  // namespace

void makeFresh(Calculator& calc) {
    calc.reset();
    calc.isOn = true;
    if (!calc.display) return;
    Display& d = *calc.display;
    d.digits = 2;
    d.decimalMark = kMarkPoint;
    d.groupMark = kMarkComma;
    d.inputAnnunciator = false;
    // Not in the middle of an entry, so clearing takes PEND away too.
    d.entering = false;
    d.clearEntry(true);
    d.messageTick = 0;
}

std::string saveState(const Calculator& calc) {
    if (!calc.display || !calc.isOn) return freshText();
    return state::writeFields(calc);
}

bool loadState(Calculator& calc, std::string_view text, std::string& reason) {
    makeFresh(calc);
    if (!calc.display) {
        reason = "the machine is not loaded";
        return false;
    }
    ManualClock scratchClock;
    Calculator scratch(scratchClock);
    scratch.loadWithoutPictures();
    if (!state::readFields(scratch, text, reason)) return false;
    // The same text again, now into the machine itself: it cannot fail where the scratch
    // machine's reading did not.
    std::string again;
    return state::readFields(calc, text, again);
}

}  // namespace zantor
