// CFj and Nj under every prefix, the register-number entry of STO CFj and RCL CFj, and the
// NPV and IRR/YR keys. CFj, Nj and the register-number keys leave the C-FLOW tag showing.
#include "engine/cash_flow_keys.h"

#include "engine/cash_flow_display.h"
#include "engine/saturate.h"
#include "finance/cash_flows.h"

namespace zantor::cash_flow {
namespace {

// A key that ends without the closing step and shows no register still ends the shift it
// was pressed under, so its annunciator must not stay lit.
void shiftAnnunciatorsOff(Calculator& calc) {
    calc.display->shiftAnnunciator = false;
    calc.display->statsAnnunciator = false;
}

// A new register number starts without the point of an entry that C broke off.
void beginRegisterNumber(Calculator& calc, PrefixMode cashFlowPrefix) {
    calc.prefixMode = cashFlowPrefix;
    calc.flowIndexTens = false;
    shiftAnnunciatorsOff(calc);
}

// A current register after CF0, the only kind whose count or (through STO CFj CFj) flow can
// be set in place.
bool laterRegisterIsCurrent(const Calculator& calc) {
    return calc.flowIndex > 1 && calc.flowIndex <= kCashFlowCount;
}

void enterNextFlow(Calculator& calc) {
    Display& display = *calc.display;
    const double v = calc.evaluate(true);
    if (calc.flowIndex < 0) calc.flowIndex = 0;
    if (calc.flowIndex >= kCashFlowCount) {
        // CF14 is entered already: the value shows, nothing is stored.
        display.showValue(v);
        display.error = ErrorCode::kFull;
        display.cashFlowTag = 0;
        display.amortStep = 0;
        display.statsAnnunciator = false;
        return;
    }
    calc.cashFlows[calc.flowIndex] = v;
    calc.flowCounts[calc.flowIndex] = 1;
    ++calc.flowIndex;
    showCashFlow(calc, false);
    display.amortStep = 0;
}

// Nj: the count of the current register. False (ERROR FUNC, nothing stored) when no
// register after CF0 is current.
bool setFlowCount(Calculator& calc) {
    if (!laterRegisterIsCurrent(calc)) {
        calc.display->error = ErrorCode::kFunc;
        return false;
    }
    calc.flowCounts[calc.flowIndex - 1] = saturateToInt32(calc.evaluate(true));
    showCashFlow(calc, true);
    return true;
}

// Register j becomes current; under STO CFj it takes the evaluated value first. Counts are
// never changed this way.
void addressRegister(Calculator& calc, int j) {
    calc.flowIndex = j + 1;
    if (calc.prefixMode == PrefixMode::kStoCashFlow) calc.cashFlows[j] = calc.evaluate(true);
    showCashFlow(calc, false);
}

// + and − step through the registers in a ring: after CF14 comes CF0, before CF0 CF14.
void stepRegister(Calculator& calc, int direction) {
    int index = calc.flowIndex + direction;
    if (index > kCashFlowCount) index = 1;
    if (index < 1) index = kCashFlowCount;
    addressRegister(calc, index - 1);
}

}  // namespace

void pressCFj(Calculator& calc) {
    switch (calc.prefixMode) {
        case PrefixMode::kSto:
            beginRegisterNumber(calc, PrefixMode::kStoCashFlow);
            return;
        case PrefixMode::kRcl:
            beginRegisterNumber(calc, PrefixMode::kRclCashFlow);
            return;
        case PrefixMode::kStoCashFlow:
            // A failure keeps the prefix, so a register number may still follow.
            if (!laterRegisterIsCurrent(calc)) {
                calc.display->error = ErrorCode::kFunc;
                shiftAnnunciatorsOff(calc);
                return;
            }
            calc.cashFlows[calc.flowIndex - 1] = calc.evaluate(true);
            showCashFlow(calc, false);
            return;
        case PrefixMode::kRclCashFlow:
            showCashFlow(calc, false);
            return;
        case PrefixMode::kNone:
        case PrefixMode::kDisp:
            enterNextFlow(calc);
            return;
    }
}

void pressNj(Calculator& calc) {
    switch (calc.prefixMode) {
        case PrefixMode::kSto:
            beginRegisterNumber(calc, PrefixMode::kStoCashFlow);
            return;
        case PrefixMode::kRcl:
            showCashFlow(calc, true);
            return;
        case PrefixMode::kStoCashFlow:
            // A failure keeps the prefix, so a register number may still follow.
            if (!setFlowCount(calc)) shiftAnnunciatorsOff(calc);
            return;
        case PrefixMode::kRclCashFlow:
            showCashFlow(calc, false);
            return;
        case PrefixMode::kNone:
        case PrefixMode::kDisp:
            // A count that cannot be set ends the key as most keys end.
            if (!setFlowCount(calc)) calc.closingStep();
            return;
    }
}

void pressRegisterDigit(Calculator& calc, int digit) {
    // After the point 0 to 4 name CF10 to CF14. There is no CF15 to CF19, so 5 to 9 name
    // CF5 to CF9 as if no point had been pressed.
    const int j = calc.flowIndexTens && digit <= 4 ? 10 + digit : digit;
    addressRegister(calc, j);
}

void pressRegisterPoint(Calculator& calc) {
    calc.flowIndexTens = true;
    shiftAnnunciatorsOff(calc);
}

void pressNextRegister(Calculator& calc) {
    stepRegister(calc, 1);
}

void pressPreviousRegister(Calculator& calc) {
    stepRegister(calc, -1);
}

void pressNPV(Calculator& calc) {
    calc.prefixMode = PrefixMode::kNone;
    bool failed = false;
    const double v = computeNPV(calc.cashFlows, calc.flowCounts, calc.finance, &failed);
    if (failed) calc.display->error = ErrorCode::kFunc;
    calc.display->showValue(v);
}

void pressIRRYR(Calculator& calc) {
    calc.prefixMode = PrefixMode::kNone;
    const IrrResult result =
        computeIRR(calc.cashFlows, calc.flowCounts, calc.finance, calc.display->digits);
    if (result.solved) {
        calc.display->showValue(result.rate);
    } else {
        // As the I/YR key says it: 0 shows after the message; the registers are untouched.
        calc.display->showValue(0);
        calc.display->showText(" no Solutjon");
    }
}

}  // namespace zantor::cash_flow
