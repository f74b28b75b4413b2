// CFj and Nj under every prefix, the register-number entry of STO CFj and RCL CFj, and the
// NPV and IRR/YR keys.
#include "engine/cash_flow_keys.h"

#include "engine/cash_flow_display.h"
#include "engine/saturate.h"
#include "finance/cash_flows.h"

namespace zantor::cash_flow {
namespace {

// A new register number starts without the point of an entry that C broke off.
void beginRegisterNumber(Calculator& calc, PrefixMode cashFlowPrefix) {
    calc.prefixMode = cashFlowPrefix;
    calc.flowIndexTens = false;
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

bool laterRegisterIsCurrent(const Calculator& calc) {
    return calc.flowIndex > 1 && calc.flowIndex <= kCashFlowCount;
}

bool flowsFull(const Calculator& calc) {
    return calc.flowIndex >= kCashFlowCount;
}

void beginStoRegister(Calculator& calc) {
    beginRegisterNumber(calc, PrefixMode::kStoCashFlow);
}

void beginRclRegister(Calculator& calc) {
    beginRegisterNumber(calc, PrefixMode::kRclCashFlow);
}

// The key map gives these three keys their refusals by its conditions; each checks again
// itself, so that no caller can take it past the registers.

void enterNextFlow(Calculator& calc) {
    if (flowsFull(calc)) return refuseFullFlows(calc);
    const double v = calc.evaluate(true);
    if (calc.flowIndex < 0) calc.flowIndex = 0;
    calc.cashFlows[calc.flowIndex] = v;
    calc.flowCounts[calc.flowIndex] = 1;
    ++calc.flowIndex;
    showCashFlow(calc, false);
    // The C-FLOW tag replaces the AMORT one.
    calc.display->amortStep = 0;
}

void refuseFullFlows(Calculator& calc) {
    // The value shows, nothing is stored.
    calc.display->showValue(calc.evaluate(true));
    calc.display->error = ErrorCode::kFull;
}

void storeCurrentFlow(Calculator& calc) {
    if (!laterRegisterIsCurrent(calc)) return refuseRegister(calc);
    calc.cashFlows[calc.flowIndex - 1] = calc.evaluate(true);
    showCashFlow(calc, false);
}

void setFlowCount(Calculator& calc) {
    if (!laterRegisterIsCurrent(calc)) return refuseRegister(calc);
    calc.flowCounts[calc.flowIndex - 1] = saturateToInt32(calc.evaluate(true));
    showCashFlow(calc, true);
}

void refuseRegister(Calculator& calc) {
    calc.display->error = ErrorCode::kFunc;
}

void showCurrentFlow(Calculator& calc) {
    showCashFlow(calc, false);
}

void showCurrentCount(Calculator& calc) {
    showCashFlow(calc, true);
}

void pressRegisterDigit(Calculator& calc, int digit) {
    // After the point 0 to 4 name CF10 to CF14. There is no CF15 to CF19, so 5 to 9 name
    // CF5 to CF9 as if no point had been pressed.
    const int j = calc.flowIndexTens && digit <= 4 ? 10 + digit : digit;
    addressRegister(calc, j);
}

void pressRegisterPoint(Calculator& calc) {
    calc.flowIndexTens = true;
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
        calc.display->showText(" no Solutjon", DisplayMessage::kNoSolution);
    }
}

}  // namespace zantor::cash_flow
