// The paste parser on any bytes, on a machine in one of a few states. A text refused changes
// no field of the machine; a text taken keys in its number exactly: the copy text then holds
// the text's digits and signs, reads as the value the display holds, and pastes back to itself.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "display/clock.h"
#include "engine/calculator.h"
#include "engine/key_labels.h"
#include "engine/key_names.h"
#include "frontends/common/clipboard_text.h"
#include "frontends/common/keyboard_map.h"
#include "fuzz/fuzz_support.h"

namespace zantor {
namespace {

using fuzz::breach;
using fuzz::plain;

void press(Calculator& calc, KeyStroke stroke) {
    pressStroke(calc, stroke);
}

void pressDigits(Calculator& calc, const char* digits) {
    for (const char* p = digits; *p != '\0'; ++p) {
        press(calc, *p == '.' ? plain(key::kPoint) : plain(kDigitKeys[*p - '0']));
    }
}

// The machine a text is pasted into: the point's mark, DISP, and what is under way.
void setUp(Calculator& calc, uint8_t state) {
    if (state & 1) press(calc, key::kMarks);
    press(calc, key::kDISP);
    press(calc, plain(kDigitKeys[(state >> 1) % 10]));
    switch ((state >> 5) & 7) {
        case 1:
            pressDigits(calc, "12.5");  // an entry under way
            break;
        case 2:
            pressDigits(calc, "7");
            press(calc, plain(key::kAdd));  // an operation waiting
            break;
        case 3:
            press(calc, plain(key::kOrange));  // a shift waiting: every paste is refused
            break;
        case 4:
            press(calc, plain(key::kRCL));  // a prefix waiting: the same
            break;
        case 5:
            pressDigits(calc, "2");
            press(calc, key::kE);
            break;
        default:
            break;
    }
}

// The digits of a number text, leading zeros left off, and where its minus signs are.
struct Shape {
    std::string digits;
    bool negative = false;
    bool exponentNegative = false;
};

Shape shapeOf(std::string_view text) {
    Shape shape;
    bool inExponent = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool minus = c == '-' || text.substr(i, 3) == "\xE2\x88\x92";
        if (c >= '0' && c <= '9') {
            if (!(shape.digits.empty() && c == '0' && !inExponent)) shape.digits += c;
        } else if (c == 'e' || c == 'E') {
            inExponent = true;
            shape.digits += 'E';
        } else if (minus) {
            (inExponent ? shape.exponentNegative : shape.negative) = true;
        }
    }
    return shape;
}

}  // namespace
}  // namespace zantor

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const zantor::fuzz::SlowestInput timed;
    using namespace zantor;
    if (size == 0) return 0;
    ManualClock clock;
    Calculator calc(clock);
    calc.loadWithoutPictures();
    setUp(calc, data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const fuzz::MachineRecord before(calc);
    if (!pasteNumber(calc, text)) {
        if (!(fuzz::MachineRecord(calc) == before)) breach("a refused paste changed the machine");
        return 0;
    }
    const NumberText copied = copyText(*calc.display);
    if (copied.size == 0) breach("a paste taken shows no number");
    const Shape pasted = shapeOf(text), shown = shapeOf(copied.view());
    if (calc.display->entering) {
        // Keyed in: the copy names the text's number, digit for digit.
        if (pasted.digits != shown.digits) breach("the copy's digits are not the pasted text's");
        if (pasted.negative != shown.negative ||
            pasted.exponentNegative != shown.exponentNegative) {
            breach("the copy's signs are not the pasted text's");
        }
    } else {
        // Taken whole, as a result: thirteen digits, held exactly.
        if (pasted.digits.size() != 13) breach("a paste not keyed in is no thirteen-digit number");
        const double whole = std::strtod(pasted.digits.c_str(), nullptr);
        if (calc.display->value != (pasted.negative ? -whole : whole)) {
            breach("a thirteen-digit paste holds another number");
        }
    }
    const std::string copiedText(copied.view());
    if (calc.display->readValue(true) != std::strtod(copiedText.c_str(), nullptr)) {
        breach("the display reads another number than its copy names");
    }
    // And the copy pastes back to itself.
    Calculator again(clock);
    again.loadWithoutPictures();
    setUp(again, data[0] & 0x1F);
    if (!pasteNumber(again, copied.view())) breach("the copy of a paste is refused");
    if (copyText(*again.display).view() != copied.view()) breach("the copy does not paste back");
    return 0;
}
