// The frame of every key: power, the shift keys and when a shift ends, the prefixes, typed
// commands and the closing step.
#include <string>
#include <vector>

#include "pictures/resource_ids.h"
#include "support/key_case.h"
#include "support/key_case_name.h"

namespace zantor {
namespace {

// Pressing the same shift key twice cancels it, and pressing the other one replaces it. In 3
// ORANGE + + 2 = the first + squares 3 to 9 and the second, unshifted, adds 2, giving 11. In the
// last row 5 goes to register 3, then RCL takes over from DISP, so the final 3 recalls 5 instead
// of setting the number of decimals.
const KeyCase kShiftCases[] = {
    {"ORANGE", " 0.00  SHIFT"},
    {"ORANGE ORANGE", " 0.00"},
    {"PURPLE", " 0.00  STATS"},
    {"PURPLE PURPLE", " 0.00"},
    {"ORANGE PURPLE", " 0.00  STATS"},
    {"PURPLE ORANGE", " 0.00  SHIFT"},
    // A shift applies to one key only.
    {"3 ORANGE + + 2 =", " 11.00"},
    {"2 ORANGE ORANGE + 3 =", " 5.00"},
    // The ON key while on only runs the closing step.
    {"5 ON", " 5_"},
    // A prefix is replaced by the next prefix key.
    {"5 STO 3 9 DISP RCL 3", " 5.00"},
};
INSTANTIATE_TEST_SUITE_P(Shifts, KeySequence, ::testing::ValuesIn(kShiftCases), keyCaseName);

// An empty screen means the calculator is off. The last two rows leave a parenthesis level or a K
// constant behind before OFF; with 2 × still waiting, 4 = would show 8.00.
const KeyCase kPowerCases[] = {
    {"OFF", ""},
    {"5 OFF 7 +", ""},
    {"5 OFF ON", " 0.00"},
    // OFF drops the arithmetic of every level, so nothing stale waits after ON.
    {"2 × ( 3 OFF ON 4 =", " 4.00"},
    {"2 + 3 K OFF ON 4 =", " 4.00"},
};
INSTANTIATE_TEST_SUITE_P(Power, KeySequence, ::testing::ValuesIn(kPowerCases), keyCaseName);

using Dispatch = CalculatorTest;

// With no prefix pending the purple shift gives these keys no job: only the shift ends.
TEST_F(Dispatch, PurpleShiftWithoutAJob) {
    for (const char* key : {"×", "÷", "+", "-", "=", "K", "%", "ON", "FV"}) {
        // Each key gets its own calculator, so whatever one key does cannot reach the next round.
        Calculator fresh{clock};
        fresh.loadWithoutPictures();
        runKeys(fresh, clock, "2 + 3 PURPLE");
        runKeys(fresh, clock, key);
        // The trailing _ shows that the entry of 3 is still open: = has not completed the sum to
        // 5.00 and no operator has closed the number.
        EXPECT_EQ(screenLine(*fresh.display), " 3_  PEND") << key;
        EXPECT_EQ(fresh.shift, ShiftState::kNone) << key;
        EXPECT_EQ(fresh.pendingOp[0], PendingOp::kAdd) << key;
        EXPECT_EQ(fresh.prefixMode, PrefixMode::kNone) << key;
    }
}

// A mouse press: the key acts on the press, the shift ends on its release.
TEST_F(Dispatch, ShiftEndsOnTheReleaseOfTheFollowingKey) {
    keys("3");
    calc.pressKey(key::kOrange);
    // pressKey is only the press; the test sets keyDown itself to play a key that is held until
    // releaseKey.
    calc.keyDown = true;
    EXPECT_TRUE(calc.releaseKey());
    // Letting go of the shift key itself must not end the shift, or a mouse user could never reach
    // a shifted function.
    EXPECT_EQ(calc.shift, ShiftState::kOrange);
    EXPECT_TRUE(display().shiftAnnunciator);

    calc.pressKey(key::kAdd);
    calc.keyDown = true;
    EXPECT_EQ(screen(), " 9.00");  // x², with SHIFT already out
    // The annunciator goes out at the press, but the shift state lasts until the release, so the
    // two must not be taken for one flag.
    EXPECT_EQ(calc.shift, ShiftState::kOrange);
    EXPECT_TRUE(calc.releaseKey());
    EXPECT_EQ(calc.shift, ShiftState::kNone);
    EXPECT_FALSE(calc.releaseKey());  // nothing held

    // With the shift over, the same key is plain + again: 9 stays and waits, where a surviving
    // shift would have squared it to 81.
    calc.pressKey(key::kAdd);
    EXPECT_EQ(screen(), " 9.00  PEND");
}

TEST_F(Dispatch, TypedShiftThenTypedKeyIsTheShiftedFunction) {
    keys("4");
    // pressCommand covers press and release in one call, so the shift must outlive the shift key's
    // own command and end with the next one. No key may stay held afterwards.
    EXPECT_TRUE(calc.pressCommand(IDM_KEY_FIRST + key::kOrange));
    EXPECT_EQ(calc.shift, ShiftState::kOrange);
    EXPECT_TRUE(calc.pressCommand(IDM_KEY_FIRST + key::kAdd));
    EXPECT_EQ(screen(), " 16.00");
    EXPECT_EQ(calc.shift, ShiftState::kNone);
    EXPECT_FALSE(calc.keyDown);
}

TEST_F(Dispatch, CommandsOutsideTheKeysDoNothing) {
    keys("2 + 3 ORANGE");
    // The closing step puts this tag out, so planting it lets the comparison below catch an
    // ignored command that still ran that step.
    display().cashFlowTag = 1;
    const std::string before = screen();
    // The first two ids are the direct neighbours of the key range and catch a bound that is off
    // by one.
    for (int id : {IDM_KEY_FIRST - 1, IDM_KEY_LAST + 1, -1, 32771})
        EXPECT_FALSE(calc.pressCommand(id)) << id;
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(calc.shift, ShiftState::kOrange);

    // The second ORANGE cancels the shift that the ignored commands left standing.
    keys("ORANGE");
    EXPECT_TRUE(calc.pressCommand(IDM_KEY_FIRST));  // ON while on: the closing step alone
    EXPECT_EQ(screen(), " 3_  PEND");
    EXPECT_EQ(calc.pendingOp[0], PendingOp::kAdd);
}

TEST_F(Dispatch, CodesBeyondTheKeysRunOnlyTheClosingStep) {
    // 40 is the first code after the last key. Such codes reach pressKey directly here, without
    // the range check that pressCommand makes.
    for (KeyCode code : {40, 255, -1}) {
        keys("2 + 3 PURPLE");
        display().cashFlowTag = 2;
        display().amortStep = 3;
        calc.pressKey(code);
        EXPECT_EQ(screen(), " 3_  PEND") << code;
        // The annunciator is out but the shift stays, because pressKey was called without a
        // release.
        EXPECT_EQ(calc.shift, ShiftState::kPurple) << code;
        // The first C uses up the leftover purple shift, so the next round starts its 2 unshifted.
        keys("C C");
    }
}

TEST_F(Dispatch, ClosingStepPutsOutTagsAndShiftAnnunciators) {
    display().cashFlowTag = 1;
    display().amortStep = 2;
    display().error = ErrorCode::kFunc;
    display().beginMode = true;
    // ERROR FUNC and BEGIN survive the closing step; the cash-flow and AMORT tags set above do
    // not.
    EXPECT_EQ(keys("7"), " 7_  BEGIN ERROR FUNC");
}

TEST_F(Dispatch, PrefixesAndWhatCompletesThem) {
    // All steps run on one calculator, so each also relies on the prefix the step before it left.
    keys("RCL");
    EXPECT_EQ(calc.prefixMode, PrefixMode::kRcl);
    keys("STO");
    EXPECT_EQ(calc.prefixMode, PrefixMode::kSto);
    keys("DISP");
    EXPECT_EQ(calc.prefixMode, PrefixMode::kDisp);
    keys("+ x² 1/x");  // neither completes nor clears it
    EXPECT_EQ(calc.prefixMode, PrefixMode::kDisp);
    keys("3");
    EXPECT_EQ(calc.prefixMode, PrefixMode::kNone);
    // The 3 went to DISP as the number of decimals.
    EXPECT_EQ(display().digits, 3);
    keys("RCL C");
    EXPECT_EQ(calc.prefixMode, PrefixMode::kNone);
    keys("STO CALL");
    EXPECT_EQ(calc.prefixMode, PrefixMode::kNone);
}

// Logs the calls in the order they arrive, so a test can check their sequence as well as their
// presence.
class RecordingWindow : public WindowHost {
  public:
    void deactivate() override { calls.push_back("deactivate"); }
    void requestClose() override { calls.push_back("close"); }
    std::vector<std::string> calls;
};

TEST_F(Dispatch, OffBlanksClosesTheWindowAndOnKeepsTheRegisters) {
    RecordingWindow window;
    calc.setWindow(&window);
    display().beginMode = true;
    // Fills a storage register, the memory, the K constant and the INPUT value, so the checks
    // below have something to lose or to keep.
    keys("5 STO 4 7 →M 2 × 3 K INPUT");
    EXPECT_EQ(keys("OFF"), "");
    EXPECT_FALSE(calc.isOn);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"deactivate", "close"}));
    EXPECT_EQ(calc.pendingOp[0], PendingOp::kNone);
    EXPECT_EQ(calc.constantOp, PendingOp::kNone);
    EXPECT_EQ(calc.pendingOperand[0], 0);
    EXPECT_EQ(calc.secondValue, 0);

    // While off only ON acts.
    EXPECT_EQ(keys("5 + ORANGE RCL CALL"), "");
    // An ORANGE pressed while off must not wait and shift the first key after ON.
    EXPECT_EQ(calc.shift, ShiftState::kNone);
    EXPECT_EQ(keys("ON"), " 0.00");
    EXPECT_TRUE(calc.isOn);
    EXPECT_EQ(calc.storage[4], 5);
    EXPECT_EQ(calc.memory, 7);
    // BEGIN was set before OFF and does not come back, unlike the registers.
    EXPECT_FALSE(display().beginMode);
    EXPECT_FALSE(display().inputAnnunciator);
}

TEST_F(Dispatch, OffWithoutAWindow) {
    EXPECT_EQ(keys("OFF"), "");
    EXPECT_EQ(keys("ON 2 + 2 ="), " 4.00");
}

TEST_F(Dispatch, KeysBeforeLoadDoNothing) {
    Calculator unloaded{clock};
    unloaded.pressKey(key::k5);
    unloaded.pressKey(key::kOrange);
    // The result says only that the id belongs to a key, so it is true even though the press has
    // no effect.
    EXPECT_TRUE(unloaded.pressCommand(IDM_KEY_FIRST + key::kAdd));
    EXPECT_FALSE(unloaded.tick());
    EXPECT_EQ(unloaded.shift, ShiftState::kNone);
}

TEST_F(Dispatch, TickWaitsForTheKeyToBeReleased) {
    keys("CALL");
    clock.advance(2001);
    calc.keyDown = true;
    // The time is already up, but a held key keeps the message on the screen until it is released.
    EXPECT_FALSE(calc.tick());
    calc.keyDown = false;
    EXPECT_TRUE(calc.tick());
    EXPECT_EQ(screen(), " 0.00");
    EXPECT_FALSE(calc.tick());
}

TEST_F(Dispatch, ResetGivesEveryRegisterItsStartValue) {
    // Leaves an open parenthesis level, a K constant, four decimals, a pending STO and a shift for
    // reset to deal with.
    keys("5 STO 4 7 →M 2 × ( 3 + 1 K DISP 4 STO ORANGE");
    calc.flowCounts[2] = 9;
    calc.finance.periodsPerYear = 4;
    calc.stats.sumXY = 3;
    calc.keyDown = true;
    calc.shiftLatched = true;
    display().beginMode = true;
    calc.reset();
    EXPECT_EQ(calc.storage[4], 0);
    EXPECT_EQ(calc.memory, 0);
    EXPECT_EQ(calc.level, 0);
    EXPECT_EQ(calc.pendingOp[1], PendingOp::kNone);
    EXPECT_EQ(calc.constantOp, PendingOp::kNone);
    EXPECT_EQ(calc.prefixMode, PrefixMode::kNone);
    // Flow counts start at 1 and periods per year at 12, so reset cannot simply zero everything.
    EXPECT_EQ(calc.flowCounts[2], 1);
    EXPECT_EQ(calc.finance.periodsPerYear, 12);
    EXPECT_EQ(calc.stats.sumXY, 0);
    EXPECT_EQ(calc.shift, ShiftState::kNone);
    EXPECT_FALSE(calc.keyDown);
    EXPECT_FALSE(calc.shiftLatched);
    EXPECT_TRUE(calc.isOn);
    // Four decimals remain: reset keeps the DISP setting while it puts BEGIN out.
    EXPECT_EQ(screen(), " 0.0000");
}

}  // namespace
}  // namespace zantor
