// Drives a fresh machine with any byte string read as a stream of events and checks the
// machine's invariants after every one; a breach aborts, so libFuzzer reports the input.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "display/clock.h"
#include "engine/calculator.h"
#include "frontends/common/software_canvas.h"
#include "fuzz/machine_invariants.h"
#include "pictures/resource_ids.h"
#include "pictures/resources.h"

namespace zantor {
namespace {

class CountingHost : public WindowHost {
  public:
    void deactivate() override {}
    void requestClose() override { ++closes; }
    int closes = 0;
};

// Reads bytes one at a time; past the end every read gives 0.
struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool done() const { return at >= size; }
    uint8_t next() { return at < size ? data[at++] : 0; }
    uint16_t next16() { return static_cast<uint16_t>(next() | next() << 8); }
};

}  // namespace
}  // namespace zantor

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zantor;
    static SoftwareCanvas canvas;
    ManualClock clock;
    CountingHost host;
    Calculator calc(clock);
    if (!calc.load(embeddedResources())) calc.loadWithoutPictures();
    calc.setWindow(&host);
    checkInvariants(calc);

    Reader in{data, size};
    // A repaint of the whole face is slow under the fuzzer's instrumentation, so it paints the
    // band around the display (the display and its annunciators, and any held key in it), a
    // few times per input at most.
    int paintsLeft = 3;
    while (!in.done()) {
        const uint8_t event = in.next();
        if (event < 120) {
            calc.pressCommand(IDM_KEY_FIRST +
                              event % kKeyCount);  // typed: pressed, released at once
        } else if (event < 150) {
            calc.pressKey(static_cast<int8_t>(in.next()));  // any code, out-of-range ones too
        } else if (event < 165) {
            calc.releaseKey();
        } else if (event < 190) {
            const uint16_t x = in.next16() % 320, y = in.next16() % 570;
            calc.pressAt(x, y);
        } else if (event < 200) {
            calc.pressCommand(static_cast<int16_t>(in.next16()));  // any command id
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
