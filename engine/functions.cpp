// One-number functions and the two percentage keys. Apart from %CHG they work on the keyed
// number alone, so the result becomes the right operand of whatever waits.
#include <cmath>

#include "engine/core_keys.h"

namespace zantor::core {
namespace {

constexpr double kLargestFactorialArgument = 171;
constexpr double kFactorialOverflow = 1e300;

double keyedNumber(Calculator& calc) {
    return calc.display->readValue(false);
}

// On a domain error the keyed number is shown again unchanged.
void showOrFail(Calculator& calc, bool valid, double v, double result) {
    if (valid) {
        calc.display->showValue(result);
    } else {
        raiseError(calc, error::kFunc);
        calc.display->showValue(v);
    }
}

}  // namespace

void pressSquare(Calculator& calc) {
    const double v = keyedNumber(calc);
    calc.percentPending = false;
    calc.display->showValue(v * v);
}

void pressSquareRoot(Calculator& calc) {
    const double v = keyedNumber(calc);
    calc.percentPending = false;
    showOrFail(calc, !(v < 0), v, std::sqrt(v));
}

void pressReciprocal(Calculator& calc) {
    const double v = keyedNumber(calc);
    calc.percentPending = false;
    showOrFail(calc, v != 0, v, 1 / v);
}

void pressExp(Calculator& calc) {
    calc.display->showValue(std::exp(keyedNumber(calc)));
}

void pressLn(Calculator& calc) {
    const double v = keyedNumber(calc);
    showOrFail(calc, !(v <= 0), v, std::log(v));
}

bool pressFactorial(Calculator& calc) {
    Display& display = *calc.display;
    const double v = keyedNumber(calc);
    double i = 0;
    const double f = std::modf(v, &i);
    if (i < 0 || f != 0) {  // a NaN has a NaN fraction and fails here too
        raiseError(calc, error::kFunc);
        display.showValue(v);
        return true;
    }
    if (i > kLargestFactorialArgument) {
        // Too large to compute: the overflow value stands behind the message.
        display.showValue(kFactorialOverflow);
        display.showText(" OFLO");
        display.shiftAnnunciator = false;
        return false;
    }
    double p = 1;
    for (; i > 1; i -= 1) p *= i;
    display.showValue(p);
    return true;
}

void pressPercent(Calculator& calc) {
    const double v = keyedNumber(calc);
    calc.percentValue = v;
    const int waiting = calc.pendingOp[calc.level];
    // A percentage of the base is added or taken off; otherwise it is just a fraction.
    double r = v * 0.01;
    if (waiting == op::kAdd || waiting == op::kSubtract) r *= calc.pendingOperand[calc.level];
    calc.display->showValue(r);
    calc.percentPending = true;
}

void pressPercentChange(Calculator& calc) {
    const double n = calc.evaluate(true);
    const double old = calc.secondValue;
    double r = 0;
    if (old == 0) {
        raiseError(calc, error::kFunc);
    } else {
        r = (n - old) / old * 100;
    }
    calc.display->inputAnnunciator = false;
    calc.display->showValue(r);
}

}  // namespace zantor::core
