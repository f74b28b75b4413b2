// Statistics results that are exact halves at the shown decimals round away from zero, as
// the user reads the number: the mean of 148.76 and 148.77 is 148.765, shown 148.77, though
// the double it is held in lies just below the half.
#include <gtest/gtest.h>

#include "support/key_case.h"
#include "support/key_case_name.h"

namespace zantor {
namespace {

class StatHalves : public KeySequence {};

TEST_P(StatHalves, RoundAwayFromZero) {
    EXPECT_EQ(keys(GetParam().keys), GetParam().screen) << "keys: " << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(
    Results, StatHalves,
    ::testing::Values(
        KeyCase{"148.76 S+ 148.77 S+ xbar,ybar", " 148.77"},
        KeyCase{"611.3 INPUT 327.43 S+ 611.31 INPUT 327.48 S+ xbar,ybar", " 611.31  STAT"},
        KeyCase{"231.84 INPUT 75.71 S+ 231.85 INPUT 75.74 S+ xbar,ybar SWAP", " 75.73  STAT"},
        KeyCase{"1 INPUT 0.01 S+ 2 INPUT 0.04 S+ sigmax,sigmay SWAP", " 0.02  STAT"},
        // A negative half goes away from zero too.
        KeyCase{"148.76 +/- S+ 148.77 +/- S+ xbar,ybar", "-148.77"},
        // RND keeps what is shown.
        KeyCase{"148.76 S+ 148.77 S+ xbar,ybar RND DISP 4", " 148.7700"}),
    keyCaseName);

}  // namespace
}  // namespace zantor
