// The clearing keys: C clears the operation at hand, C ALL the registers as well.
#include <charconv>
#include <cstring>

#include "engine/core_keys.h"
#include "engine/saturate.h"

namespace zantor::core {
namespace {

// Everything that belongs to the operation at hand goes, the display shows 0.
void clearOperation(Calculator& calc) {
    Display& display = *calc.display;
    display.amortStep = 0;
    calc.secondValue = 0;
    display.inputAnnunciator = false;
    calc.pendingOp[calc.level] = PendingOp::kNone;
    calc.percentValue = 0;
    calc.storeOp = PendingOp::kNone;
    calc.constantOp = PendingOp::kNone;
    calc.percentPending = false;
    display.clearEntry(true);
}

}  // namespace

void pressC(Calculator& calc) {
    Display& display = *calc.display;
    calc.prefixMode = PrefixMode::kNone;
    const bool somethingPending = display.inputAnnunciator ||
                                  calc.pendingOp[calc.level] != PendingOp::kNone ||
                                  calc.constantOp != PendingOp::kNone;
    if (display.entering && somethingPending) {
        // Only the keyed number goes; clearEntry has put out the tags and shift annunciators,
        // so the key ends without the closing step.
        display.clearEntry(true);
        return;
    }
    clearOperation(calc);
    calc.closingStep();
}

void pressCALL(Calculator& calc) {
    Display& display = *calc.display;
    display.inputAnnunciator = false;

    calc.storage.fill(0);
    calc.memory = 0;
    FinanceRegisters& f = calc.finance;
    f.muRate = f.cost = f.price = f.marRate = 0;
    f.tvmN = f.tvmRate = f.tvmPV = f.tvmPMT = f.tvmFV = 0;
    f.irrRate = f.tvmYears = f.nomRate = f.effRate = 0;  // P/YR stays
    calc.cashFlows.fill(0);
    calc.flowCounts.fill(1);
    calc.flowIndex = 0;
    calc.pendingOperand.fill(0);
    calc.constantOperand = 0;
    calc.percentValue = 0;
    calc.secondValue = 0;
    calc.pendingOp.fill(PendingOp::kNone);
    calc.constantOp = PendingOp::kNone;
    calc.storeOp = PendingOp::kNone;
    calc.percentPending = false;

    calc.prefixMode = PrefixMode::kNone;
    clearOperation(calc);
    // Every level was cleared above, so PEND goes out even when a number was being keyed.
    display.pendAnnunciator = false;

    // The P/YR setting survives, and the machine says so; 0 comes back after the message time.
    char message[32] = " ";
    char* p = std::to_chars(message + 1, message + 16,
                            static_cast<int>(saturateToInt32(f.periodsPerYear)))
                  .ptr;
    std::memcpy(p, "  P_YR", sizeof "  P_YR");
    display.showText(message, DisplayMessage::kPeriodsPerYear);
}

}  // namespace zantor::core
