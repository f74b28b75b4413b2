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
#include "fuzz/machine_invariants.h"
#include "pictures/resource_ids.h"
#include "pictures/resources.h"

namespace zantor {
namespace {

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
