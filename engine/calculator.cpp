// The machine's life cycle: construction, reset, the headless load, the timer tick and the
// closing step that ends most keys.
#include "engine/calculator.h"

namespace zantor {

Calculator::Calculator(const Clock& clock) : keys(makeKeyTable()), clock_(clock) {
    reset();
}

Calculator::~Calculator() {
    unload();
}

void Calculator::loadWithoutPictures() {
    display = std::make_unique<Display>(clock_);
    reset();
}

void Calculator::reset() {
    prefixMode = PrefixMode::kNone;
    storage.fill(0);
    memory = 0;
    finance = FinanceRegisters{};
    amortPrincipal = 0;
    amortInterest = 0;
    amortBalance = 0;
    amortFirst = 0;
    amortLast = 0;
    stats = StatRegisters{};
    cashFlows.fill(0);
    flowCounts.fill(1);
    flowIndex = 0;
    flowIndexTens = false;
    level = 0;
    pendingOp.fill(PendingOp::kNone);
    pendingOperand.fill(0);
    storeOp = PendingOp::kNone;
    secondValue = 0;
    constantOp = PendingOp::kNone;
    constantOperand = 0;
    percentPending = false;
    percentValue = 0;
    shift = ShiftState::kNone;
    keyDown = false;
    shiftLatched = false;
    if (display) {
        display->clearEntry(true);
        display->beginMode = false;
        display->batteryAnnunciator = false;
    }
}

bool Calculator::tick() {
    // A message raised by a key stays as long as that key is held.
    if (keyDown || !display) return false;
    return display->checkMessageTimeout();
}

void Calculator::closingStep() {
    if (!display) return;
    display->cashFlowTag = 0;
    display->amortStep = 0;
    shiftAnnunciatorsOut();
}

void Calculator::shiftAnnunciatorsOut() {
    if (!display) return;
    display->shiftAnnunciator = false;
    display->statsAnnunciator = false;
}

}  // namespace zantor
