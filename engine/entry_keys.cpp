// The keys that edit the number being keyed in: the point, ./, (which swaps the decimal and
// group marks), +/-, E and ←. The display does the editing.
#include "engine/core_keys.h"

namespace zantor::core {

void pressPoint(Calculator& calc) {
    calc.display->enterPoint();
}

void pressMarks(Calculator& calc) {
    calc.display->swapMarks();
}

void pressChangeSign(Calculator& calc) {
    calc.display->changeSign();
}

void pressE(Calculator& calc) {
    calc.display->enterExponent();
}

void pressBackspace(Calculator& calc) {
    calc.display->backspace();
}

}  // namespace zantor::core
