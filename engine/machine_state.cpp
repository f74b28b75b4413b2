// Saving and loading the whole machine. A load reads into a scratch machine first, so a fault
// anywhere in the text leaves the real one untouched until it is made fresh.
#include "engine/machine_state.h"

#include "engine/state_fields.h"
#include "engine/state_tape.h"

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
    if (calc.tape) calc.tape->clear();
}

std::string saveState(const Calculator& calc) {
    if (calc.display && calc.isOn) return state::writeFields(calc);
    if (!calc.tape || calc.tape->empty()) return freshText();
    // A fresh machine with this tape: the fresh text ends with its empty tape and the end.
    constexpr std::string_view kEmptyTapeAndEnd = "tape 0\nend\n";
    std::string text = freshText();
    text.resize(text.size() - kEmptyTapeAndEnd.size());
    state::writeTape(calc, text);
    text += "end\n";
    return text;
}

bool loadState(Calculator& calc, std::string_view text, std::string& reason) {
    reason.clear();
    makeFresh(calc);
    if (!calc.display) {
        reason = "the machine is not loaded";
        return false;
    }
    ManualClock scratchClock;
    Calculator scratch(scratchClock);
    scratch.loadWithoutPictures();
    // The scratch machine's reading leaves the tape out: the tape never refuses a text.
    if (!state::readFields(scratch, text, reason, nullptr)) return false;
    // The same text again, now into the machine itself with its tape: it cannot fail where
    // the scratch machine's reading did not.
    std::string again;
    std::string tapeReason;
    const bool read = state::readFields(calc, text, again, &tapeReason);
    if (read && !tapeReason.empty()) reason = "the tape was dropped: " + tapeReason;
    return read;
}

}  // namespace zantor
