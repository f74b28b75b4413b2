// Key sequences the machine fuzzer found, kept so their faults stay mended.
#include <cmath>

#include "support/key_case.h"
#include "support/key_case_name.h"

namespace zantor {
namespace {

class FuzzFinds : public KeySequence {};

TEST_P(FuzzFinds, StayMended) {
    EXPECT_EQ(keys(GetParam().keys), GetParam().screen);
}

INSTANTIATE_TEST_SUITE_P(
    Finance, FuzzFinds,
    ::testing::Values(
        // A two-billion-period AMORT whose interest changes nearly every period kept the window
        // busy for a minute; it now gives up with ERROR TVM, and so does the next range.
        KeyCase{"0.000012 I/YR 1 E 12 PV 1 +/- PMT 1 INPUT 2147483647 AMORT",
                " 1-2147483647  AMORT PER ERROR TVM"},
        KeyCase{"0.000012 I/YR 1 E 12 PV 1 +/- PMT 1 INPUT 2147483647 AMORT AMORT",
                " 2147483647-2  AMORT PER ERROR TVM"},
        // The same loan over a real year is worked as always: 12 × (10,000 interest − 1).
        KeyCase{"0.000012 I/YR 1 E 12 PV 1 +/- PMT AMORT =", " 119,988.00  AMORT PRIN"}),
    keyCaseName);

}  // namespace
}  // namespace zantor

namespace zantor {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Statistics, FuzzFinds,
    ::testing::Values(
        // An overflowing point left infinities and values that are not numbers in the sums, and
        // every later statistic was lost; it is refused with ERROR STAT and the sums stay.
        KeyCase{"9 E 999 INPUT 1 Σ+", " 0.00  ERROR STAT"},
        KeyCase{"1 INPUT 2 Σ+ 9 E 200 Σ+", " 1.00  ERROR STAT"},
        KeyCase{"1 INPUT 2 Σ+ 3 INPUT 4 Σ+ 9 E 200 Σ+ C x̄,ȳ", " 2.00  STAT"},
        KeyCase{"1 INPUT 2 Σ+ 9 E 200 Σ- C x̄,ȳ SWAP", " 2.00  STAT"},
        // Σ- with no points still does nothing, without an error.
        KeyCase{"5 Σ-", " 0.00"}),
    keyCaseName);

}  // namespace
}  // namespace zantor

namespace zantor {
namespace {

// Infinite registers (a number keyed as 1E700 reads as infinite) made answers that are not
// numbers, and those were kept in the registers.
TEST_F(CalculatorTest, AnswersFromInfiniteRegistersAreFailuresNotValues) {
    // A payment solved for an infinite PV is infinite too; the schedule then has none.
    EXPECT_EQ(keys("360 N 6 I/YR 1 E 700 PV PMT AMORT"), " 1-12  AMORT PER ERROR TVM");
    EXPECT_FALSE(std::isnan(calc.amortPrincipal));
    EXPECT_FALSE(std::isnan(calc.amortBalance));
    // (125 − ∞) ÷ ∞ is no markup.
    EXPECT_EQ(keys("C 1 E 910 CST 125 PRC MU"), " 0.00  ERROR FUNC");
    EXPECT_EQ(calc.finance.muRate, 0);
    EXPECT_EQ(calc.finance.marRate, 0);
}

}  // namespace
}  // namespace zantor

namespace zantor {
namespace {

TEST_F(CalculatorTest, NpvAtAnInfiniteRateIsAFailure) {
    // Discounting at an infinite rate gave an NPV that is not a number, written into PV.
    keys("123 PV");
    EXPECT_EQ(keys("1000 +/- CFj 300 CFj 4 E 707 I/YR NPV"), " 0.00  ERROR FUNC");
    EXPECT_EQ(calc.finance.tvmPV, 123);
}

}  // namespace
}  // namespace zantor
