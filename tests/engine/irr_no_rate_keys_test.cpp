// IRR/YR as keyed, for series that have no rate: a leading 0 (the same project a period
// later) and a loss below −100 % a period say " no 5oLutjon", as the series without the 0 and
// the loss at four periods a year always have.
#include <gtest/gtest.h>

#include "support/key_case.h"
#include "support/key_case_name.h"

namespace zantor {
namespace {

class IrrNoRateKeys : public KeySequence {};

TEST_P(IrrNoRateKeys, ShowTheExpectedScreen) {
    EXPECT_EQ(keys(GetParam().keys), GetParam().screen) << "keys: " << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(
    Series, IrrNoRateKeys,
    ::testing::Values(
        KeyCase{"1 P/YR 0 CFj 1000 +/- CFj 2500 CFj 2000 +/- CFj IRR/YR", " no 5oLutjon"},
        KeyCase{"12 P/YR 0 CFj 1000 +/- CFj 2500 CFj 2000 +/- CFj IRR/YR", " no 5oLutjon"},
        KeyCase{"1 P/YR 1000 +/- CFj 2500 CFj 2000 +/- CFj IRR/YR", " no 5oLutjon"},
        KeyCase{"1 P/YR 36000 +/- CFj 7968 CFj 2 Nj 11852 +/- CFj 2201 +/- CFj IRR/YR",
                " no 5oLutjon"},
        KeyCase{"4 P/YR 36000 +/- CFj 7968 CFj 2 Nj 11852 +/- CFj 2201 +/- CFj IRR/YR",
                " no 5oLutjon"},
        // With a rate behind the 0 the rate stays.
        KeyCase{"1 P/YR 0 CFj 1000 +/- CFj 1100 CFj IRR/YR", " 10.00"}),
    keyCaseName);

}  // namespace
}  // namespace zantor
