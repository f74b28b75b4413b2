// AMORT: the range it covers, its totals, and the = key that steps through them.
#include <charconv>
#include <cstdint>

#include "engine/saturate.h"
#include "engine/tvm_keys.h"
#include "finance/amortization.h"

namespace zantor::tvm {
namespace {

// The range text stays until the next key: no time-out brings a value back over it.
void showRange(Calculator& calc) {
    // " first-last"
    char text[32];
    char* end = text + sizeof text - 1;
    char* p = text;
    *p++ = ' ';
    p = std::to_chars(p, end, static_cast<int>(calc.amortFirst)).ptr;
    *p++ = '-';
    p = std::to_chars(p, end, static_cast<int>(calc.amortLast)).ptr;
    *p = '\0';
    calc.display->amortStep = 1;
    calc.display->showText(text, DisplayMessage::kAmortRange);
    calc.display->messageShown = false;
}

void chooseRange(Calculator& calc) {
    Display& display = *calc.display;
    const bool recall = calc.prefixMode == PrefixMode::kRcl;
    if (display.inputAnnunciator && !recall) {
        // first INPUT last AMORT
        calc.amortLast = saturateToInt32(calc.evaluate(true));
        calc.amortFirst = saturateToInt32(calc.secondValue);
    } else if (calc.amortFirst == 0 && calc.amortLast == 0) {
        calc.amortFirst = 1;
        calc.amortLast = saturateToInt32(calc.finance.periodsPerYear);
    } else if (!recall) {
        // The next range of the same length.
        const int64_t length = int64_t{calc.amortLast} - calc.amortFirst + 1;
        calc.amortFirst = saturateToInt32(static_cast<double>(calc.amortFirst + length));
        calc.amortLast = saturateToInt32(static_cast<double>(calc.amortLast + length));
    }
}

}  // namespace

void pressAMORT(Calculator& calc) {
    Display& display = *calc.display;
    chooseRange(calc);
    display.inputAnnunciator = false;

    AmortTotals totals{};
    if (amortize(calc.finance, display.beginMode, display.digits, {calc.amortFirst, calc.amortLast},
                 totals)) {
        calc.amortPrincipal = totals.principal;
        calc.amortInterest = totals.interest;
        calc.amortBalance = totals.balance;
    } else {
        display.error = ErrorCode::kTvm;
    }

    // A number keyed before AMORT is not used, and its entry ends here: otherwise the next
    // key would read the range text in the cells as that number.
    display.showValue(display.value);
    showRange(calc);

    calc.prefixMode = PrefixMode::kNone;
}

void pressAmortNext(Calculator& calc) {
    Display& display = *calc.display;
    switch (display.amortStep) {
        case 1:
            display.showValue(calc.amortPrincipal);
            break;
        case 2:
            display.showValue(calc.amortInterest);
            break;
        case 3:
            display.showValue(calc.amortBalance);
            break;
        default:
            showRange(calc);
            return;
    }
    ++display.amortStep;
}

}  // namespace zantor::tvm
