// The two shift keys. Pressing a shift key again cancels it; pressing the other one changes to
// it. The key's own release keeps the shift (shiftLatched), so it applies to the one key that
// follows. Neither runs the closing step: the annunciator it lights stays.
#include "engine/core_keys.h"

namespace zantor::core {
namespace {

void pressShiftKey(Calculator& calc, ShiftState which) {
    Display& display = *calc.display;
    if (calc.shift == which) {
        calc.shift = ShiftState::kNone;
        display.shiftAnnunciator = false;
        display.statsAnnunciator = false;
        return;
    }
    calc.shift = which;
    display.shiftAnnunciator = which == ShiftState::kOrange;
    display.statsAnnunciator = which == ShiftState::kPurple;
    calc.shiftLatched = true;
}

}  // namespace

void pressOrangeShift(Calculator& calc) {
    pressShiftKey(calc, ShiftState::kOrange);
}

void pressPurpleShift(Calculator& calc) {
    pressShiftKey(calc, ShiftState::kPurple);
}

}  // namespace zantor::core
