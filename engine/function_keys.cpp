// The one-number functions: x², √x, 1/x, e^x, LN and n!. They work on the keyed number alone,
// so the result becomes the right operand of whatever waits.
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
        raiseError(calc, ErrorCode::kFunc);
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

void pressLN(Calculator& calc) {
    const double v = keyedNumber(calc);
    showOrFail(calc, !(v <= 0), v, std::log(v));
}

void pressFactorial(Calculator& calc) {
    Display& display = *calc.display;
    const double v = keyedNumber(calc);
    double i = 0;
    const double f = std::modf(v, &i);
    if (i < 0 || f != 0) {  // a NaN has a NaN fraction and fails here too
        raiseError(calc, ErrorCode::kFunc);
        display.showValue(v);
        calc.closingStep();
        return;
    }
    if (i > kLargestFactorialArgument) {
        // Too large to compute: the overflow value stands behind the message. The key ends
        // without the closing step, so the tags stay as they were; only n!'s shift goes out.
        // The key map cannot tell the two ends apart: the keyed number decides, and reading it
        // ends its entry.
        display.showValue(kFactorialOverflow);
        display.showText(" OFLO", DisplayMessage::kOverflow);
        display.shiftAnnunciator = false;
        return;
    }
    double p = 1;
    for (; i > 1; i -= 1) p *= i;
    display.showValue(p);
    calc.closingStep();
}

}  // namespace zantor::core
