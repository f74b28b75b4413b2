// The TVM, rate-conversion, amortization and business-percentage keys: N to FV and their
// orange functions, BEG/END, MU, CST, PRC, MAR, and = while AMORT results are showing.
#include "engine/tvm_keys.h"

#include "engine/tvm_amort_keys.h"
#include "engine/tvm_register_keys.h"

namespace zantor {

// Routes a key to its financial function by key code and shift state, and tells the caller whether
// it was taken. False means nothing was changed here and the key is still open to other handling.
// Except where a case tests for purple, a purple shift acts like no shift.
bool pressTvmKey(Calculator& calc, KeyCode code) {
    Display& display = *calc.display;
    const bool orange = calc.shift == ShiftState::kOrange;
    switch (code) {
        case key::kEquals:
            // The = key belongs to AMORT only while amortStep is positive. showRange sets it to 1
            // and the three results raise it to 4, from where the next = shows the range and
            // starts again at 1.
            if (calc.shift != ShiftState::kNone || display.amortStep <= 0 ||
                calc.prefixMode == prefix::kDisp) {
                return false;
            }
            tvm::pressAmortNext(calc);
            return true;
        case key::kMU:
            tvm::pressMarkup(calc);
            return true;
        case key::kCST:
            if (orange) return false;  // IRR/YR
            tvm::pressCost(calc);
            return true;
        case key::kPRC:
            if (orange) return false;  // NPV
            tvm::pressPrice(calc);
            return true;
        case key::kMAR:
            if (orange) {
                // BEG/END leaves any prefix pending.
                display.beginMode = !display.beginMode;
                calc.closingStep();
            } else {
                tvm::pressMargin(calc);
            }
            return true;
        case key::kN:
            orange ? tvm::pressYears(calc) : tvm::pressN(calc);
            return true;
        case key::kIYR:
            orange ? tvm::pressNominal(calc) : tvm::pressRate(calc);
            return true;
        case key::kPV:
            orange ? tvm::pressEffective(calc) : tvm::pressPV(calc);
            return true;
        case key::kPMT:
            orange ? tvm::pressPeriodsPerYear(calc) : tvm::pressPMT(calc);
            return true;
        case key::kFV:
            if (orange) {
                tvm::pressAmort(calc);
            } else if (calc.shift == ShiftState::kPurple) {
                // Purple FV touches no register; the key is still taken and only the closing step
                // runs.
                calc.closingStep();
            } else {
                tvm::pressFV(calc);
            }
            return true;
        default:
            return false;
    }
}

}  // namespace zantor
