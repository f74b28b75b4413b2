// The copy text of any machine the keys can make: it pastes back on a fresh machine with the
// same DISP and point, to the same copy text, the number it names, and the same picture but
// for what the copy leaves off (the cursor, a bare point, a half-keyed exponent) and a message,
// which copies the number behind it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "display/clock.h"
#include "display/display_text.h"
#include "engine/calculator.h"
#include "engine/key_labels.h"
#include "engine/key_names.h"
#include "frontends/common/clipboard_text.h"
#include "frontends/common/keyboard_map.h"
#include "fuzz/fuzz_support.h"
#include "pictures/resource_ids.h"
#include "tests/support/copied_picture.h"

namespace zantor {
namespace {

using fuzz::breach;
using fuzz::plain;

}  // namespace
}  // namespace zantor

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const zantor::fuzz::SlowestInput timed;
    using namespace zantor;
    ManualClock clock;
    fuzz::CountingHost host;
    Calculator from(clock);
    from.loadWithoutPictures();
    from.setWindow(&host);
    fuzz::Reader in{data, size};
    // Keys, the shifted ones by a byte each, and now and then the message time; no AMORT,
    // whose long ranges are the machine fuzzer's.
    while (!in.done()) {
        const uint8_t event = in.next();
        const KeyCode code = event % kKeyCount;
        if (event >= 240) {
            clock.advance(static_cast<uint32_t>(event - 239) * 500u);
            from.tick();
        } else if (!(code == key::kFV && from.shift == ShiftState::kOrange)) {
            from.pressCommand(IDM_KEY_FIRST + code);
        }
    }
    const Display& shown = *from.display;
    const NumberText copied = copyText(shown);
    if (copied.size == 0) return 0;  // off

    Calculator to(clock);
    to.loadWithoutPictures();
    pressStroke(to, key::kDISP);
    pressStroke(to, plain(kDigitKeys[shown.digits]));
    if (shown.decimalMark == kMarkComma) pressStroke(to, key::kMarks);
    if (!pasteNumber(to, copied.view())) breach("a copy text is refused");
    if (copyText(*to.display).view() != copied.view()) breach("a copy does not paste back");
    const std::string text(copied.view());
    if (to.display->readValue(true) != std::strtod(text.c_str(), nullptr)) {
        breach("a pasted copy reads another number than it names");
    }
    const std::string before = copiedPicture(shown);
    const bool leftOff =
        shown.messageShown || shown.textShown || before.ends_with('E') || before.ends_with("E-");
    if (!leftOff && copiedPicture(*to.display) != before)
        breach("a pasted copy shows another picture");
    return 0;
}
