#pragma once
// One row of a key-sequence table: the keys a user presses and the screen they then see.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/calculator_fixture.h"

namespace zantor {

struct KeyCase {
    std::string keys;
    const char* screen;  // the display line, then the lit annunciators
};

inline void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << '"' << c.keys << '"';
}

// Each row runs on a fresh machine; a test file names its own table by deriving from it.
class KeySequence : public CalculatorTest, public ::testing::WithParamInterface<KeyCase> {};

}  // namespace zantor
