// Drives a fresh machine with any byte string read as a stream of events and checks the
// machine's invariants after every one; a breach aborts, so libFuzzer reports the input.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "display/clock.h"
#include "engine/calculator.h"
#include "engine/key_labels.h"
#include "frontends/common/keyboard_map.h"
#include "frontends/common/software_canvas.h"
#include "fuzz/fuzz_support.h"
#include "pictures/resource_ids.h"
#include "pictures/resources.h"

namespace zantor {
namespace {

using fuzz::breach;

void notNaN(double x, const char* what) {
    if (std::isnan(x)) breach(what);
}

// Every register holds a number: a result that is not one is an error, never a value kept.
void checkNumbers(const Calculator& calc) {
    for (double x : calc.storage) notNaN(x, "storage register not a number");
    for (double x : calc.pendingOperand) notNaN(x, "waiting operand not a number");
    for (double x : calc.cashFlows) notNaN(x, "cash flow not a number");
    const FinanceRegisters& f = calc.finance;
    for (double x : {f.muRate, f.cost, f.price, f.marRate, f.tvmN, f.tvmRate, f.tvmPV, f.tvmPMT,
                     f.tvmFV, f.irrRate, f.tvmYears, f.nomRate, f.effRate}) {
        notNaN(x, "finance register not a number");
    }
    const StatRegisters& s = calc.stats;
    for (double x : {s.statN, s.sumX, s.sumY, s.sumX2, s.sumY2, s.sumXY, s.devXX, s.devYY}) {
        notNaN(x, "statistics register not a number");
    }
    for (double x :
         {calc.memory, calc.amortPrincipal, calc.amortInterest, calc.amortBalance, calc.secondValue,
          calc.constantOperand, calc.percentValue, calc.display->value}) {
        notNaN(x, "register not a number");
    }
}

void checkInvariants(const Calculator& calc) {
    if (calc.level < 0 || calc.level > 4) breach("level outside 0..4");
    for (int i = calc.level + 1; i < kLevelCount; ++i) {
        if (calc.pendingOp[i] != PendingOp::kNone)
            breach("pending operation above the current level");
    }
    if (calc.flowIndex < 0 || calc.flowIndex > kCashFlowCount) breach("flowIndex outside 0..15");
    const double p = calc.finance.periodsPerYear;
    if (!std::isfinite(p) || p < 1 || p != std::floor(p)) breach("periodsPerYear not whole >= 1");
    const Display* d = calc.display.get();
    if (d == nullptr) breach("no display");
    int decimalCells = 0;
    for (int i = 0; i < kCellCount; ++i) {
        if (d->cells[i] < 0 || d->cells[i] >= glyph::kCount) breach("cell outside 0..33");
        if (d->marks[i] < 0 || d->marks[i] > 2) breach("mark outside 0..2");
        if (d->marks[i] == d->decimalMark) ++decimalCells;
    }
    if (d->decimalMark == d->groupMark) breach("decimal and group marks equal");
    if ((d->decimalMark != 1 && d->decimalMark != 2) || (d->groupMark != 1 && d->groupMark != 2)) {
        breach("marks not 1 or 2");
    }
    if (decimalCells > 1) breach("more than one decimal mark");
    if (!d->entering && (d->entryLength != 0 || d->pointPosition != 0 || d->exponentPosition != 0 ||
                         d->exponentNegative)) {
        breach("entry counters set while no entry is in progress");
    }
    if (d->digits < 0 || d->digits > 9) breach("digits outside 0..9");
    checkNumbers(calc);
}

// AMORT over a long range may work a million periods one by one before it gives up, about
// 0.3 s in this build; two such presses in one input, and no input takes a second. Further
// AMORT presses of the input are skipped (the = presses that step through its totals are not).
constexpr int kAmortPressesPerInput = 2;

// Whether pressing `code` now would work out an amortization schedule.
bool pressesAMORT(const Calculator& calc, int code) {
    return code == key::kFV && calc.shift == ShiftState::kOrange;
}

}  // namespace
}  // namespace zantor

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const zantor::fuzz::SlowestInput timed;
    using namespace zantor;
    static SoftwareCanvas canvas;
    ManualClock clock;
    fuzz::CountingHost host;
    Calculator calc(clock);
    if (!calc.load(embeddedResources())) calc.loadWithoutPictures();
    calc.setWindow(&host);
    checkInvariants(calc);

    fuzz::Reader in{data, size};
    // A repaint of the whole face is slow under the fuzzer's instrumentation, so it paints the
    // band around the display (the display and its annunciators, and any held key in it), a
    // few times per input at most.
    int paintsLeft = 3;
    int amortLeft = kAmortPressesPerInput;
    // False when the key would be one AMORT press too many.
    auto mayPress = [&](int code) {
        if (!pressesAMORT(calc, code)) return true;
        return amortLeft-- > 0;
    };
    while (!in.done()) {
        const uint8_t event = in.next();
        if (event < 120) {
            const int code = event % kKeyCount;
            if (mayPress(code)) calc.pressCommand(IDM_KEY_FIRST + code);  // pressed, released
        } else if (event < 150) {
            const auto code = static_cast<int8_t>(in.next());  // any code, out-of-range ones too
            if (mayPress(code)) calc.pressKey(code);
        } else if (event < 165) {
            calc.releaseKey();
        } else if (event < 190) {
            const uint16_t x = in.next16() % 320, y = in.next16() % 570;
            if (mayPress(keyAtPoint(calc.keys, x, y))) calc.pressAt(x, y);
        } else if (event < 200) {
            const auto command = static_cast<int16_t>(in.next16());  // any command id
            if (mayPress(command - IDM_KEY_FIRST)) calc.pressCommand(command);
        } else if (event < 240) {
            clock.advance(static_cast<uint32_t>(in.next()) * 20u);
            calc.tick();
        } else if (paintsLeft > 0) {
            --paintsLeft;
            calc.paint(canvas, Rect{30, 55, 290, 140});
        }
        checkInvariants(calc);
    }
    return 0;
}
