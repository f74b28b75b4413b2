// What a screen reader says for the display: the number in full, each message in words, the
// lit annunciators and tags in words.
#include "frontends/common/spoken_display.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "display/display_text.h"
#include "support/calculator_fixture.h"

namespace zantor {
namespace {

// Each case is a string of keys and the exact sentence expected once they have been pressed on the
// fixture's calculator. The parameterized test runs them through spokenDisplay, with the cases
// grouped into numbers, messages, annunciators, pending operations and prefixes. The last two
// tests set the display's state directly, to reach combinations and texts without keying them, and
// check the functions that word annunciators and cells.
struct SpokenCase {
    const char* keys;
    const char* spoken;
};

// GoogleTest finds this overload by argument lookup and uses it to print the parameter, so a
// failing case shows its keys rather than the struct's raw bytes.
void PrintTo(const SpokenCase& c, std::ostream* os) {
    *os << '"' << c.keys << '"';
}

// CalculatorTest is already a test fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SpokenDisplay : public CalculatorTest, public ::testing::WithParamInterface<SpokenCase> {};

TEST_P(SpokenDisplay, SaysWhatTheDisplayShows) {
    keys(GetParam().keys);
    // The sentence is compared whole, so the order of its parts and the punctuation between them
    // count. On failure the visible screen is printed as well, which helps tell a wrong display
    // from wrong wording.
    EXPECT_EQ(spokenDisplay(calc), GetParam().spoken)
        << "keys " << GetParam().keys << ", shown " << screen();
}

// A number still being keyed is spoken as far as it goes, so an exponent with only its sign ends
// in "minus" and one not begun ends at "power". Once the overflow message of 171 n! has passed,
// the value left is spoken as 1.00 times 10 to the power 300.
INSTANTIATE_TEST_SUITE_P(
    Numbers, SpokenDisplay,
    ::testing::Values(
        SpokenCase{"", "Display is 0.00"}, SpokenCase{"12 + 3 =", "Display is 15.00"},
        // The number being keyed, without its cursor; a point with no digit after it yet.
        SpokenCase{"1 2", "Display is 12"}, SpokenCase{"1 .", "Display is 1 point"},
        SpokenCase{"599.55 +/-", "Display is minus 599.55"},
        // The loan's payment, as the face shows it after the sum.
        SpokenCase{"360 N 6 I/YR 100000 PV 0 FV PMT", "Display is minus 599.55"},
        // Group marks are not spoken; the decimal mark is a point whichever mark shows it.
        SpokenCase{"1234567 =", "Display is 1234567.00"},
        SpokenCase{"./, 1234567.5 =", "Display is 1234567.50"},
        // Thirteen integer digits: the twelve cells show, with no point spoken after them.
        SpokenCase{"1234567890123 =", "Display is 123456789012"},
        SpokenCase{"5 E +/-", "Display is 5 times 10 to the power minus"},
        SpokenCase{"1 . 5 E 3 +/-", "Display is 1.5 times 10 to the power minus 3"},
        SpokenCase{"1 E", "Display is 1 times 10 to the power"},
        SpokenCase{"171 n! wait", "Display is 1.00 times 10 to the power 300"},
        SpokenCase{"1 E 20 +/- =", "Display is 1.00 times 10 to the power minus 20"},
        SpokenCase{"OFF", "Calculator is off"}));

// The same keys with and without "wait" show both sides of a passing message: first its words,
// then the number that takes its place. The amortization cases step through one result with "=".
// For periods 1 to 12 the principal 1228.00 and the interest 5966.60 add up to twelve payments of
// 599.55, and the balance is 100000 less that principal, 98772.00.
INSTANTIATE_TEST_SUITE_P(
    Messages, SpokenDisplay,
    ::testing::Values(SpokenCase{"171 n!", "Display is overflow"},
                      SpokenCase{"1 E 300 × 1 E 300 =", "Display is overflow"},
                      SpokenCase{"5 +/- I/YR", "Display is no solution"},
                      SpokenCase{"5 +/- I/YR wait", "Display is 0.00"},
                      SpokenCase{"CALL", "Display is 12 periods per year"},
                      SpokenCase{"4 P/YR CALL", "Display is 4 periods per year"},
                      // One is singular.
                      SpokenCase{"1 P/YR CALL", "Display is 1 period per year"},
                      SpokenCase{"1 P/YR CALL wait", "Display is 0.00"},
                      SpokenCase{"CALL wait", "Display is 0.00"},
                      SpokenCase{"360 N 6 I/YR 100000 PV 0 FV PMT 1 INPUT 12 AMORT",
                                 "Display is periods 1 to 12, amortization"},
                      SpokenCase{"360 N 6 I/YR 100000 PV 0 FV PMT 1 INPUT 12 AMORT =",
                                 "Display is minus 1228.00, amortization principal"},
                      SpokenCase{"360 N 6 I/YR 100000 PV 0 FV PMT 1 INPUT 12 AMORT = =",
                                 "Display is minus 5966.60, amortization interest"},
                      SpokenCase{"360 N 6 I/YR 100000 PV 0 FV PMT 1 INPUT 12 AMORT = = =",
                                 "Display is 98772.00, amortization balance"},
                      SpokenCase{"100 CFj", "Display is cash flow 0"},
                      SpokenCase{"100 CFj wait", "Display is 100.00, cash flow"},
                      SpokenCase{"100 CFj 200 CFj 3 Nj", "Display is count of cash flow 1"},
                      SpokenCase{"100 CFj 200 CFj 3 Nj wait", "Display is 3.00, cash flow count"},
                      SpokenCase{"2 / 3 = DISP =", "Display is digits 666666666666"},
                      SpokenCase{"2 +/- / 3 = DISP =", "Display is digits minus 666666666666"}));

// Annunciators follow the number, separated by commas, and several can be lit at once, as begin
// and input are here. Errors are spoken the same way, after the number and not in its place: the
// division by zero still reads 0.00 first.
INSTANTIATE_TEST_SUITE_P(
    Annunciators, SpokenDisplay,
    ::testing::Values(SpokenCase{"ORANGE", "Display is 0.00, orange shift"},
                      SpokenCase{"PURPLE", "Display is 0.00, purple shift"},
                      SpokenCase{"BEG/END 5 INPUT", "Display is 5.00, begin, input"},
                      SpokenCase{"1 / 0 =", "Display is 0.00, function error"},
                      SpokenCase{"( ( ( ( (", "Display is 0.00, full error"},
                      SpokenCase{"x̄,ȳ", "Display is 0.00, statistics error"},
                      SpokenCase{"0 P/YR", "Display is 0.00, time value of money error"},
                      SpokenCase{"1 INPUT 2 Σ+ 3 INPUT 5 Σ+ x̂,r",
                                 "Display is 1.00, second result"}));

// PEND says which operation waits: the innermost level's, while its operand is keyed too.
INSTANTIATE_TEST_SUITE_P(
    Pending, SpokenDisplay,
    ::testing::Values(SpokenCase{"12 +", "Display is 12.00, pending plus"},
                      SpokenCase{"12 + 3", "Display is 3, pending plus"},
                      SpokenCase{"12 -", "Display is 12.00, pending minus"},
                      SpokenCase{"12 ×", "Display is 12.00, pending times"},
                      SpokenCase{"12 ÷", "Display is 12.00, pending divided by"},
                      SpokenCase{"2 y^x", "Display is 2.00, pending to the power"},
                      SpokenCase{"2 + ( 3 ×", "Display is 3.00, pending times"},
                      SpokenCase{"2 + ( 3", "Display is 3, pending plus"},
                      SpokenCase{"2 + ( 3 × 4 )", "Display is 12.00, pending plus"},
                      SpokenCase{"12 + 3 C", "Display is 0.00, pending plus"},
                      SpokenCase{"12 + 3 =", "Display is 15.00"}));

// A prefix says what it waits for, until its key comes.
INSTANTIATE_TEST_SUITE_P(
    Prefixes, SpokenDisplay,
    ::testing::Values(SpokenCase{"12 STO", "Display is 12. Store: which register?"},
                      SpokenCase{"12 STO +", "Display is 12. Store plus: which register?"},
                      SpokenCase{"12 STO ÷", "Display is 12. Store divided by: which register?"},
                      SpokenCase{"12 STO 3", "Display is 12.00"},
                      SpokenCase{"RCL", "Display is 0.00. Recall: which register?"},
                      SpokenCase{"12 + RCL",
                                 "Display is 12.00, pending plus. Recall: which register?"},
                      SpokenCase{"DISP", "Display is 0.00. DISP: how many decimal places?"},
                      SpokenCase{"DISP 4", "Display is 0.0000"},
                      SpokenCase{"STO CFj", "Display is 0.00. Store in cash flow: which one?"},
                      SpokenCase{"RCL CFj", "Display is 0.00. Recall cash flow: which one?"},
                      SpokenCase{"RCL CFj 0", "Display is cash flow 0"}));

// Every name the display can light has words, whatever combination is lit.
TEST_F(CalculatorTest, EveryAnnunciatorHasWords) {
    // A reference is needed, since the flags set below must land in the calculator's own display,
    // which the last checks of this test read again.
    Display& d = display();
    d.shiftAnnunciator = d.statsAnnunciator = d.beginMode = d.pendAnnunciator = true;
    d.inputAnnunciator = true;
    // The loops cover 5 amortization steps, 3 cash flow tags, 5 error codes and 2 states of the
    // second result, 150 combinations in all, with the flags above lit throughout.
    for (int amort = 0; amort <= 4; ++amort) {
        for (int flow = 0; flow <= 2; ++flow) {
            for (int error = 0; error <= 4; ++error) {
                for (const bool stat : {false, true}) {
                    d.amortStep = amort;
                    d.cashFlowTag = flow;
                    // The cast takes the codes by number, so an error code above 4 is not covered
                    // unless the loop's bound is raised with it.
                    d.error = static_cast<ErrorCode>(error);
                    d.statSecond = stat;
                    for (const std::string& name : annunciatorNames(d)) {
                        EXPECT_FALSE(annunciatorWords(name).empty()) << name;
                    }
                }
            }
        }
    }
    // An unknown name gives empty words. This is what gives the check in the loops its force: a
    // name missing from the table would come back empty and fail there.
    EXPECT_TRUE(annunciatorWords("NONE").empty());
    d.batteryAnnunciator = true;
    // The loops leave their last values behind, so the tags, the error and the second result are
    // cleared to leave just the steady annunciators in the sentence.
    d.amortStep = d.cashFlowTag = 0;
    d.error = ErrorCode::kNone;
    d.statSecond = false;
    // Without an operation passed in, the lit annunciator is spoken as plain "pending"; the call
    // below names one and gets "pending times" in the same position. The order of the words is
    // fixed as well.
    EXPECT_EQ(spokenAnnunciators(d),
              "orange shift, purple shift, begin, pending, input, battery low");
    EXPECT_EQ(spokenAnnunciators(d, PendingOp::kMultiply),
              "orange shift, purple shift, begin, pending times, input, battery low");
}

// A text no table knows is spelled out rather than passed off as a number or left silent.
TEST_F(CalculatorTest, UnknownTextIsSpelled) {
    // The leading space is not spoken, and the letters come out one at a time so that a speech
    // engine does not read them as a word.
    display().showText(" HELP", DisplayMessage::kUnnamed);
    EXPECT_EQ(spokenCells(display()), "text H E L P");
    // Clearing the entry leaves nothing to spell, and the cells must then say "blank" rather than
    // return silence.
    display().clearEntry(false);
    EXPECT_EQ(spokenCells(display()), "blank");
}

}  // namespace
}  // namespace zantor
