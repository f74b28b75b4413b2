// Moving numbers between the display and the registers: the digit keys and what they do under
// STO, RCL and DISP, storage arithmetic, the M register, SWAP, INPUT and RND.
#include <cmath>

#include "engine/core_keys.h"
#include "engine/register_key_protocol.h"

namespace zantor::core {

void pressDigit(Calculator& calc, int digit) {
    calc.display->enterDigit(digit);
}

void pressStoDigit(Calculator& calc, int digit) {
    Display& display = *calc.display;
    double& reg = calc.storage[static_cast<size_t>(digit)];
    // The keyed number is stored; operations waiting at the levels keep waiting.
    const double v = display.readValue(false);
    display.showValue(v);
    reg = calc.applyOp(reg, calc.storeOp, v);
    calc.storeOp = PendingOp::kNone;
    calc.prefixMode = PrefixMode::kNone;
}

void pressRclDigit(Calculator& calc, int digit) {
    register_key::recall(calc, calc.storage[static_cast<size_t>(digit)]);
}

void pressDispDigit(Calculator& calc, int digit) {
    calc.display->setDigits(digit);
    calc.prefixMode = PrefixMode::kNone;
}

void pressStorageOperator(Calculator& calc, PendingOp opCode) {
    // STO stays pending: the next digit applies the operator to its register.
    calc.storeOp = opCode;
}

void pressToM(Calculator& calc) {
    const double v = calc.display->readValue(false);
    calc.memory = v;
    calc.display->showValue(v);
}

void pressRM(Calculator& calc) {
    calc.display->showValue(calc.memory);
}

void pressMPlus(Calculator& calc) {
    const double v = calc.display->readValue(false);
    calc.memory = calc.applyOp(calc.memory, PendingOp::kAdd, v);
    // The number added is shown, not the new sum.
    calc.display->showValue(v);
}

void pressSWAP(Calculator& calc) {
    Display& display = *calc.display;
    if (display.statSecond) {
        // A statistics function left a second result: trade places with it.
        const double v = display.readValue(false);
        display.showValue(calc.secondValue);
        calc.secondValue = v;
        return;
    }
    if (calc.pendingOp[calc.level] == PendingOp::kNone) return;
    // The waiting operation stays, so its two operands trade places.
    double& operand = calc.pendingOperand[calc.level];
    const double v = display.readValue(false);
    display.showValue(operand);
    operand = v;
}

void pressINPUT(Calculator& calc) {
    Display& display = *calc.display;
    const double r = calc.evaluate(false);
    if (display.inputAnnunciator) {
        calc.pendingOperand[calc.level] = r;
    } else {
        calc.secondValue = r;
    }
    display.inputAnnunciator = true;
    display.showValue(r);
}

void pressDispEquals(Calculator& calc) {
    Display& display = *calc.display;
    // A number being keyed is ended first, so it is that number's digits that show.
    display.showValue(display.readValue(false));
    display.showAll();
    calc.prefixMode = PrefixMode::kNone;
}

void pressRND(Calculator& calc) {
    Display& display = *calc.display;
    const double v = display.readValue(false);
    if (!std::isfinite(v)) {
        // The overflow text is no number to read back: its substitute value stands.
        display.showValue(v);
        return;
    }
    display.showValue(v);
    // Reading the shown digits back makes the value itself the rounded number.
    display.showValue(display.readValue(true));
    // The rounded number counts as keyed: a register key next stores it.
    display.entering = true;
}

}  // namespace zantor::core
