// The key dispatcher: power, the two shift keys, the prefixes, and the routing of every key
// to its handler under the current shift. The financial and statistical keys are offered to
// their own dispatcher first.
#include "engine/core_keys.h"
#include "engine/finance_keys.h"

namespace zantor {
namespace {

using namespace core;

// Pressing a shift key again cancels it; pressing the other one changes to it. The key's own
// release keeps the shift (shiftLatched), so it applies to the one key that follows.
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

// + - × ÷ without shift: under STO they choose the storage operator, otherwise they chain.
void pressArithmeticKey(Calculator& calc, int opCode) {
    if (calc.prefixMode == prefix::kSto) {
        pressStorageOperator(calc, opCode);
    } else {
        pressOperator(calc, opCode);
    }
}

// The key's job under the current shift and prefix. False when the key ends without the
// closing step.
bool runKey(Calculator& calc, KeyCode code) {
    Display& display = *calc.display;
    const bool orange = calc.shift == ShiftState::kOrange;
    const bool plain = calc.shift == ShiftState::kNone;

    switch (code) {
        case key::kON:
            if (orange) pressOff(calc);
            return true;
        case key::k0:
            pressDigit(calc, 0);
            return true;
        case key::k1:
        case key::k2:
        case key::k3:
            if (!orange) {
                pressDigit(calc, digitOfKey(code));
            } else if (code == key::k1) {
                pressExp(calc);
            } else if (code == key::k2) {
                pressLn(calc);
            } else {
                return pressFactorial(calc);
            }
            return true;
        case key::k4:
        case key::k5:
        case key::k6:
        case key::k7:
        case key::k8:
        case key::k9:
            // Their shifted jobs are the statistics keys.
            if (plain) pressDigit(calc, digitOfKey(code));
            return true;
        case key::kPoint:
            if (orange) {
                display.swapMarks();
            } else {
                display.enterPoint();
            }
            return true;
        case key::kEquals:
            if (calc.prefixMode == prefix::kDisp) {
                pressDispEquals(calc);
            } else if (plain) {
                pressEquals(calc);
            } else if (orange) {
                calc.prefixMode = prefix::kDisp;
            }
            return true;
        case key::kAdd:
            if (plain) pressArithmeticKey(calc, op::kAdd);
            if (orange) pressSquare(calc);
            return true;
        case key::kSubtract:
            if (plain) pressArithmeticKey(calc, op::kSubtract);
            if (orange) pressSquareRoot(calc);
            return true;
        case key::kMultiply:
            if (plain) pressArithmeticKey(calc, op::kMultiply);
            if (orange) pressOperator(calc, op::kPower);
            return true;
        case key::kDivide:
            if (plain) pressArithmeticKey(calc, op::kDivide);
            if (orange) pressReciprocal(calc);
            return true;
        case key::kC:
            if (orange) {
                pressClearAll(calc);
                return true;
            }
            return pressClear(calc);
        case key::kOrange:
            pressShiftKey(calc, ShiftState::kOrange);
            return false;
        case key::kPurple:
            pressShiftKey(calc, ShiftState::kPurple);
            return false;
        case key::kChangeSign:
            if (orange) {
                display.enterExponent();
            } else {
                display.changeSign();
            }
            return true;
        case key::kRCL:
            calc.prefixMode = orange ? prefix::kSto : prefix::kRcl;
            return true;
        case key::kToM:
            if (!orange) pressToMemory(calc);
            return true;
        case key::kRM:
            if (orange) {
                pressOpenParen(calc);
            } else {
                pressRecallMemory(calc);
            }
            return true;
        case key::kMPlus:
            if (orange) {
                pressCloseParen(calc);
            } else {
                pressMemoryPlus(calc);
            }
            return true;
        case key::kK:
            if (plain) pressConstant(calc);
            if (orange) pressSwap(calc);
            return true;
        case key::kPercent:
            if (plain) pressPercent(calc);
            if (orange) pressPercentChange(calc);
            return true;
        case key::kBackspace:
            if (orange) {
                pressRound(calc);
            } else {
                display.backspace();
            }
            return true;
        case key::kINPUT:
            pressInput(calc);
            return true;
        default:
            // CFj, Σ+ and the financial register keys belong to the finance dispatcher.
            return true;
    }
}

}  // namespace

void Calculator::pressKey(KeyCode code) {
    // Before load there is no display to show anything on, so no key acts.
    if (!display) return;
    if (!isOn) {
        if (code == key::kON) pressOn(*this);
        return;
    }
    if (code < 0 || code >= kKeyCount) {
        closingStep();
        return;
    }
    if (pressFinanceKey(*this, code)) return;
    if (runKey(*this, code)) closingStep();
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
        shift = ShiftState::kNone;
    }
    keyDown = false;
    return true;
}

}  // namespace zantor
