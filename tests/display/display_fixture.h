#pragma once
// A Display on a clock the test moves, with a tiny key script for entry sequences.
#include <gtest/gtest.h>

#include <string_view>

#include "display/clock.h"
#include "display/display.h"
#include "display/display_text.h"

namespace zantor::testing {

class DisplayTest : public ::testing::Test {
  protected:
    ManualClock clock;
    Display display{clock};

    std::string line() const { return displayLine(display); }

    // Digits key themselves; '.' point, 'E' exponent, 's' +/-, '<' backspace, ',' swap marks.
    void keys(std::string_view script) {
        for (const char c : script) {
            if (c >= '0' && c <= '9') display.enterDigit(c - '0');
            if (c == '.') display.enterPoint();
            if (c == 'E') display.enterExponent();
            if (c == 's') display.changeSign();
            if (c == '<') display.backspace();
            if (c == ',') display.swapMarks();
        }
    }

    std::string shown(double x, int digits) {
        display.digits = digits;
        display.showValue(x);
        return line();
    }
};

}  // namespace zantor::testing
