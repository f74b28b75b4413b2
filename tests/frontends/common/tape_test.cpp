// The tape: which keys write a line, what the line holds, the ring's bound and the cut of a
// long line.
#include "frontends/common/tape.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/tape_ring.h"
#include "frontends/common/tape_text.h"
#include "support/calculator_fixture.h"

namespace zantor {
namespace {

class TapeTest : public CalculatorTest {
  protected:
    // The lines, each "keys: result", one a line.
    std::string lines() const { return tapeFileText(calc); }

    Tape tape{calc};
};

struct TapeCase {
    const char* keys;
    const char* lines;
};

void PrintTo(const TapeCase& c, std::ostream* os) {
    *os << '"' << c.keys << '"';
}

class TapeLines : public TapeTest, public ::testing::WithParamInterface<TapeCase> {};

TEST_P(TapeLines, WritesALineForEachKeyThatIsNotPartOfANumber) {
    keys(GetParam().keys);
    EXPECT_EQ(lines(), GetParam().lines) << "keys " << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, TapeLines,
    ::testing::Values(TapeCase{"", ""}, TapeCase{"1 2 . 5", ""},
                      TapeCase{"2 + 3 =", "2 +: 2.00\n3 =: 5.00\n"},
                      // The number as it stood when the key was pressed.
                      TapeCase{"1 2 ← 3 +", "13 +: 13.00\n"},
                      TapeCase{"1 2 . 5 +/- E 3 +/- =", "-12.5E-3 =: -0.01\n"},
                      // +/- and ← on a shown number are keys of their own.
                      TapeCase{"5 = +/-", "5 =: 5.00\n+/-: -5.00\n"},
                      TapeCase{"1234567 =", "1,234,567 =: 1,234,567.00\n"},
                      TapeCase{"2 × ( 3 + 4 ) =",
                               "2 ×: 2.00\n(: 2.00\n3 +: 3.00\n4 ): 7.00\n=: 14.00\n"}));

INSTANTIATE_TEST_SUITE_P(
    ShiftsAndPrefixes, TapeLines,
    ::testing::Values(TapeCase{"12 P/YR", "12 P/YR: 12.00\n"},
                      TapeCase{"ORANGE ORANGE 4 √x", "4 √x: 2.00\n"},
                      TapeCase{"PURPLE 4", "n: 0.00\n"},
                      TapeCase{"5 STO 1 C RCL 1", "5 STO 1: 5.00\nC: 0.00\nRCL 1: 5.00\n"},
                      TapeCase{"3 STO + 1", "3 STO + 1: 3.00\n"},
                      TapeCase{"DISP 4 1 ÷ 3 =", "DISP 4: 0.0000\n1 ÷: 1.0000\n3 =: 0.3333\n"},
                      TapeCase{"DISP ./,", ""}));

INSTANTIATE_TEST_SUITE_P(
    Finance, TapeLines,
    ::testing::Values(
        TapeCase{"360 N 6 I/YR 100000 PV 0 FV PMT",
                 "360 N: 360.00\n6 I/YR: 6.00\n100,000 PV: 100,000.00\n0 FV: 0.00\n"
                 "PMT: -599.55\n"},
        // Each AMORT press and each = of its cycle.
        TapeCase{"360 N 6 I/YR 100000 PV 0 FV PMT C AMORT = = = =",
                 "360 N: 360.00\n6 I/YR: 6.00\n100,000 PV: 100,000.00\n0 FV: 0.00\n"
                 "PMT: -599.55\nC: 0.00\nAMORT: 1-12\n=: -1,228.00\n=: -5,966.60\n"
                 "=: 98,772.00\n=: 1-12\n"},
        TapeCase{"1000 +/- CFj 300 CFj 4 Nj RCL CFj 1",
                 "-1,000 CFj: cash flow 0\n300 CFj: cash flow 1\n4 Nj: count of cash flow 1\n"
                 "RCL CFj 1: cash flow 1\n"}));

INSTANTIATE_TEST_SUITE_P(
    MessagesAndErrors, TapeLines,
    ::testing::Values(
        TapeCase{"0 1/x", "0 1/x: function error\n"},
        // An error still lit by an earlier key is not the next key's.
        TapeCase{"0 1/x 5 +", "0 1/x: function error\n5 +: 5.00\n"},
        TapeCase{"1 E 999 ×", "1E999 ×: overflow\n"},
        TapeCase{"1 INPUT 2 Σ+ 3 INPUT 4 Σ+ 2 ŷ,m",
                 "1 INPUT: 1.00\n2 Σ+: 1.00\n3 INPUT: 3.00\n4 Σ+: 2.00\n2 ŷ,m: 3.00\n"},
        TapeCase{"0 N 0 I/YR PMT", "0 N: 0.00\n0 I/YR: 0.00\nPMT: time value of money error\n"}));

INSTANTIATE_TEST_SUITE_P(
    PowerAndClears, TapeLines,
    ::testing::Values(TapeCase{"7 C", "7 C: 0.00\n"},
                      // OFF, ON and C ALL are lines; none of them empties the tape.
                      TapeCase{
                          "2 + OFF 5 ON 3 = CALL",
                          "2 +: 2.00\nOFF: off\nON: 0.00\n3 =: 3.00\nC ALL: 12 periods per year\n"},
                      // ON while on leaves the number being keyed as it is.
                      TapeCase{"4 ON 2 +", "4 ON: 4\n42 +: 42.00\n"}));

TEST_F(TapeTest, CopyTextIsTwoColumnsAndClearEmptiesOnlyOnRequest) {
    keys("360 N 6 I/YR 100000 PV 0 FV PMT");
    EXPECT_EQ(tapeCopyText(calc),
              "360 N\t360.00\n6 I/YR\t6.00\n100,000 PV\t100,000.00\n0 FV\t0.00\nPMT\t-599.55\n");
    ASSERT_EQ(tape.size(), 5);
    EXPECT_EQ(tape.result(4), "-599.55");
    EXPECT_EQ(tape.keys(4), "PMT");
    keys("CALL OFF ON");
    EXPECT_EQ(tape.size(), 8);
    const uint64_t before = tape.changes();
    tape.clear();
    EXPECT_EQ(tape.size(), 0);
    EXPECT_NE(tape.changes(), before);
    EXPECT_EQ(tapeCopyText(calc), "");
}

TEST_F(TapeTest, KeepsTheLastThousandLines) {
    for (int i = 0; i < kTapeCapacity + 5; ++i) keys(std::to_string(i) + " =");
    ASSERT_EQ(tape.size(), kTapeCapacity);
    EXPECT_EQ(tape.keys(0), "5 =");
    EXPECT_EQ(tape.keys(kTapeCapacity - 1), "1,004 =");
}

TEST_F(TapeTest, ALongKeyListLosesItsFront) {
    // Each STO keeps the prefix waiting, so the whole list is one line.
    std::string sequence = "5";
    for (int i = 0; i < 40; ++i) sequence += " STO";
    keys(sequence + " 3");
    ASSERT_EQ(tape.size(), 1);
    const std::string line = tapeLineText(*calc.tape, 0);
    EXPECT_EQ(tapeTextLength(line), kTapeLineLength) << line;
    EXPECT_EQ(line.rfind("…STO STO", 0), 0u) << line;
    EXPECT_NE(line.find("STO 3: 5.00"), std::string::npos) << line;
}

TEST(TapeRing, RefusesLinesItCannotHold) {
    TapeRing ring;
    EXPECT_FALSE(ring.push("", "1.00"));
    EXPECT_FALSE(ring.push("=", ""));
    EXPECT_FALSE(ring.push("a\tb", "1.00"));
    EXPECT_FALSE(ring.push("\xff", "1.00"));
    EXPECT_FALSE(ring.push("\xe2\x80", "1.00"));  // cut inside a character
    EXPECT_FALSE(ring.push(std::string(79, 'x'), "1"));
    EXPECT_TRUE(ring.push(std::string(77, 'x'), "1"));
    EXPECT_TRUE(ring.push("…×", "1"));
    EXPECT_EQ(ring.size(), 2);
}

TEST_F(TapeTest, DetachedTheMachineRecordsNothing) {
    {
        Tape other(calc);  // the newest recorder takes the machine
        keys("1 =");
        EXPECT_EQ(other.size(), 1);
    }
    EXPECT_EQ(calc.keyObserver, nullptr);
    keys("2 =");
    EXPECT_EQ(tape.size(), 1);
}

}  // namespace
}  // namespace zantor
