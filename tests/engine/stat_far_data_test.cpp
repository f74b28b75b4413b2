// Two-variable statistics on data far from zero (years, amounts near a million, negative
// amounts) where Σx² − (Σx)² ÷ n loses the deviations' digits: every result against its exact
// value, worked out in rational arithmetic from the decimals keyed and rounded as the display
// rounds (a half away from zero).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/key_case.h"
#include "support/key_case_name.h"

namespace zantor {
namespace {

// Two points: r is exactly 1.
const std::string kTwo = "1000.01 INPUT 3763.71 Σ+ 1000.28 INPUT 3764.63 Σ+ ";
// Two points with y below 0, falling: r is exactly −1.
const std::string kTwoFalling = "12346.05 INPUT 31557.03 +/- Σ+ 12345.81 INPUT 31556.44 +/- Σ+ ";
// Six close points a million from zero in x.
const std::string kSixNearAMillion =
    "1000000.02 INPUT 2500.51 Σ+ 1000000.11 INPUT 2500.75 Σ+ 1000000.20 INPUT 2501.055 Σ+ "
    "1000000.29 INPUT 2501.31 Σ+ 1000000.38 INPUT 2501.57 Σ+ 1000000.47 INPUT 2501.855 Σ+ ";
// Six close points with y near minus a million.
const std::string kSixBelowMinusAMillion =
    "1999.5 INPUT 1000250.245 +/- Σ+ 1999.6 INPUT 1000251.51 +/- Σ+ 1999.7 INPUT 1000252.75 +/- Σ+ "
    "1999.8 INPUT 1000253.985 +/- Σ+ 1999.9 INPUT 1000255.27 +/- Σ+ 2000.0 INPUT 1000256.49 +/- "
    "Σ+ ";
// Three years whose slope is a half cent: 989.755.
const std::string kThreeYears =
    "1990 INPUT 374.62 Σ+ 1991 INPUT 1364.375 Σ+ 1992 INPUT 2354.13 Σ+ ";
// Nine years whose line reaches 9,444.705 at the tenth, 2009.
const std::string kNineYears =
    "2000 INPUT 8540.215 Σ+ 2001 INPUT 8640.685 Σ+ 2002 INPUT 8741.215 Σ+ 2003 INPUT 8841.705 Σ+ "
    "2004 INPUT 8942.205 Σ+ 2005 INPUT 9042.705 Σ+ 2006 INPUT 9143.235 Σ+ 2007 INPUT 9243.645 Σ+ "
    "2008 INPUT 9344.235 Σ+ ";
// Six years of amounts near a million.
const std::string kAmountsNearAMillion =
    "2001 INPUT 999874.12 Σ+ 2002 INPUT 1000126.48 Σ+ 2003 INPUT 1000391.07 Σ+ 2004 INPUT "
    "1000612.95 Σ+ 2005 INPUT 1000870.33 Σ+ 2006 INPUT 1001129.61 Σ+ ";

class StatFarFromZero : public KeySequence {};

TEST_P(StatFarFromZero, ShowsTheExactValueRounded) {
    EXPECT_EQ(keys(GetParam().keys), GetParam().screen) << "keys: " << GetParam().keys;
}

// For each data set: r, m, ŷ, x̂, Sx and Sy.
INSTANTIATE_TEST_SUITE_P(
    DataSets, StatFarFromZero,
    ::testing::Values(
        KeyCase{kTwo + "DISP 9 0 x̂,r SWAP", " 1.000000000  STAT"},
        KeyCase{kTwo + "DISP 9 0 ŷ,m SWAP", " 3.407407407  STAT"},
        KeyCase{kTwo + "DISP 2 1000.5 ŷ,m", " 3,765.38  STAT"},
        KeyCase{kTwo + "DISP 4 3765 x̂,r", " 1,000.3886  STAT"},
        KeyCase{kTwo + "DISP 9 Sx,Sy", " 0.190918831  STAT"},
        KeyCase{kTwo + "DISP 6 Sx,Sy SWAP", " 0.650538  STAT"},
        KeyCase{kTwoFalling + "DISP 9 0 x̂,r SWAP", "-1.000000000  STAT"},
        KeyCase{kTwoFalling + "DISP 9 0 ŷ,m SWAP", "-2.458333333  STAT"},
        KeyCase{kTwoFalling + "DISP 2 12346.5 ŷ,m", "-31,558.14  STAT"},
        KeyCase{kTwoFalling + "DISP 4 31558 +/- x̂,r", " 12,346.4446  STAT"},
        KeyCase{kTwoFalling + "DISP 9 Sx,Sy", " 0.169705627  STAT"},
        KeyCase{kTwoFalling + "DISP 6 Sx,Sy SWAP", " 0.417193  STAT"},
        KeyCase{kSixNearAMillion + "DISP 9 0 x̂,r SWAP", " 0.999666884  STAT"},
        KeyCase{kSixNearAMillion + "DISP 9 0 ŷ,m SWAP", " 2.996825397  STAT"},
        KeyCase{kSixNearAMillion + "DISP 2 1000001 ŷ,m", " 2,503.44  STAT"},
        KeyCase{kSixNearAMillion + "DISP 4 2502 x̂,r", " 1,000,000.5203  STAT"},
        KeyCase{kSixNearAMillion + "DISP 9 Sx,Sy", " 0.168374582  STAT"},
        KeyCase{kSixNearAMillion + "DISP 6 Sx,Sy SWAP", " 0.504757  STAT"},
        KeyCase{kSixBelowMinusAMillion + "DISP 9 0 x̂,r SWAP", "-0.999984477  STAT"},
        KeyCase{kSixBelowMinusAMillion + "DISP 9 0 ŷ,m SWAP", "-12.497142857  STAT"},
        KeyCase{kSixBelowMinusAMillion + "DISP 2 2001 ŷ,m", "-1,000,269.00  STAT"},
        KeyCase{kSixBelowMinusAMillion + "DISP 4 1000240 +/- x̂,r", " 1,998.6798  STAT"},
        KeyCase{kSixBelowMinusAMillion + "DISP 9 Sx,Sy", " 0.187082869  STAT"},
        KeyCase{kSixBelowMinusAMillion + "DISP 6 Sx,Sy SWAP", " 2.338038  STAT"},
        KeyCase{kThreeYears + "DISP 9 0 x̂,r SWAP", " 1.000000000  STAT"},
        KeyCase{kThreeYears + "DISP 9 0 ŷ,m SWAP", " 989.755000000  STAT"},
        KeyCase{kThreeYears + "DISP 2 1993 ŷ,m", " 3,343.89  STAT"},
        KeyCase{kThreeYears + "DISP 4 3000 x̂,r", " 1,992.6526  STAT"},
        KeyCase{kThreeYears + "DISP 9 Sx,Sy", " 1.000000000  STAT"},
        KeyCase{kThreeYears + "DISP 6 Sx,Sy SWAP", " 989.755000  STAT"},
        KeyCase{kNineYears + "DISP 9 0 x̂,r SWAP", " 0.999999995  STAT"},
        KeyCase{kNineYears + "DISP 9 0 ŷ,m SWAP", " 100.500000000  STAT"},
        KeyCase{kNineYears + "DISP 2 2009 ŷ,m", " 9,444.71  STAT"},
        KeyCase{kNineYears + "DISP 4 9500 x̂,r", " 2,009.5502  STAT"},
        KeyCase{kNineYears + "DISP 9 Sx,Sy", " 2.738612788  STAT"},
        KeyCase{kNineYears + "DISP 6 Sx,Sy SWAP", " 275.230587  STAT"},
        KeyCase{kAmountsNearAMillion + "DISP 9 0 x̂,r SWAP", " 0.999797676  STAT"},
        KeyCase{kAmountsNearAMillion + "DISP 9 0 ŷ,m SWAP", " 249.453714286  STAT"},
        KeyCase{kAmountsNearAMillion + "DISP 2 2007 ŷ,m", " 1,001,373.85  STAT"},
        KeyCase{kAmountsNearAMillion + "DISP 4 1001500 x̂,r", " 2,007.5057  STAT"},
        KeyCase{kAmountsNearAMillion + "DISP 9 Sx,Sy", " 1.870828693  STAT"},
        KeyCase{kAmountsNearAMillion + "DISP 6 Sx,Sy SWAP", " 466.779607  STAT"},
        KeyCase{kThreeYears + "DISP 2 0 ŷ,m SWAP", " 989.76  STAT"},
        // A point far off the others, added and removed again, leaves them as they were.
        KeyCase{kSixNearAMillion + "1000003 INPUT 2510 Σ+ 1000003 INPUT 2510 Σ- DISP 9 0 x̂,r SWAP",
                " 0.999666884  STAT"},
        KeyCase{kSixNearAMillion + "1000003 INPUT 2510 Σ+ 1000003 INPUT 2510 Σ- DISP 2 1000001 ŷ,m",
                " 2,503.44  STAT"}),
    keyCaseName);

class StatCorrelation : public CalculatorTest {};

// A correlation shown as ±1.000000000 may still lie past ±1 in its last digits.
TEST_F(StatCorrelation, NeverPastOne) {
    for (const std::string& points : {kTwo, kTwoFalling, kSixNearAMillion, kSixBelowMinusAMillion,
                                      kThreeYears, kNineYears, kAmountsNearAMillion}) {
        keys("CLΣ " + points + "0 x̂,r");
        EXPECT_LE(std::fabs(calc.secondValue), 1.0) << points;
    }
}

}  // namespace
}  // namespace zantor
