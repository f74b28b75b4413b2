#pragma once
// A fresh machine with a virtual clock, driven by key sequences written as a user would.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "display/clock.h"
#include "display/display_text.h"
#include "engine/calculator.h"
#include "engine/key_script.h"

namespace zantor {

class CalculatorTest : public ::testing::Test {
  protected:
    CalculatorTest() { calc.loadWithoutPictures(); }

    // Presses the keys and returns the display as zantor-keys prints it.
    std::string keys(std::string_view sequence) {
        std::string unknown;
        if (!runKeys(calc, clock, sequence, &unknown)) {
            ADD_FAILURE() << "unknown key name: " << unknown;
        }
        return screen();
    }

    std::string screen() const { return screenLine(*calc.display); }
    Display& display() { return *calc.display; }

    ManualClock clock;
    Calculator calc{clock};
};

}  // namespace zantor
