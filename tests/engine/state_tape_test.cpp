// The tape's section of the saved state: kept with the machine, read from every version, and
// dropped alone when it is not right or not in its place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/machine_state.h"
#include "engine/tape_ring.h"
#include "frontends/common/tape.h"
#include "frontends/common/tape_text.h"
#include "support/calculator_fixture.h"

namespace zantor {
namespace {

// Six completed entries, so six tape lines: 360 N, 6 I/YR, 100000 PV, 0 FV, PMT and 5 STO 1. Tests
// below search for "tape 6" and cut the saved text there, so a change to these keys must change
// that count too.
constexpr const char* kLoan = "360 N 6 I/YR 100000 PV 0 FV PMT 5 STO 1";

// Each test starts with the loan's lines on calc's tape and reads saved texts into a second
// machine, so whatever that machine holds came from the text.
class StateTapeTest : public CalculatorTest {
  protected:
    StateTapeTest() { keys(kLoan); }

    // The machine loaded from text into a new one: its tape, or the load's refusal.
    struct Loaded {
        bool ok = false;
        // Can be filled although ok is true: a dropped tape is reported here while the load
        // succeeds.
        std::string reason;
        std::string tape;   // as tapeFileText writes it
        std::string saved;  // saved back
    };
    static Loaded load(const std::string& text) {
        ManualClock clock;
        Calculator second(clock);
        second.loadWithoutPictures();
        Loaded out;
        out.ok = loadState(second, text, out.reason);
        out.tape = tapeFileText(second);
        out.saved = saveState(second);
        return out;
    }

    // Works on calc's own tape, not a copy: after tape.clear() a save of calc writes "tape 0".
    Tape tape{calc};
};

TEST_F(StateTapeTest, TapeIsKeptWithTheMachine) {
    const std::string text = saveState(calc);
    // The leading newline ties the match to the start of a line. A tape line is its keys, a tab,
    // then the result.
    EXPECT_NE(text.find("\ntape 6\ntape.line 360 N\t360.00\n"), std::string::npos) << text;
    // Running the match through "end" pins the section as the last one, with the newest line at
    // its bottom.
    EXPECT_NE(text.find("\ntape.line PMT\t-599.55\ntape.line 5 STO 1\t5.00\nend\n"),
              std::string::npos)
        << text;
    const Loaded loaded = load(text);
    ASSERT_TRUE(loaded.ok) << loaded.reason;
    EXPECT_EQ(loaded.reason, "");
    EXPECT_EQ(loaded.tape, tapeFileText(calc));
    EXPECT_EQ(loaded.saved, text);
}

// OFF leaves a fresh machine to keep, and the tape as it was.
TEST_F(StateTapeTest, OffKeepsTheTapeWithAFreshMachine) {
    keys("OFF");
    const Loaded loaded = load(saveState(calc));
    ASSERT_TRUE(loaded.ok) << loaded.reason;
    EXPECT_EQ(loaded.tape, tapeFileText(calc));
    EXPECT_NE(loaded.tape.find("OFF: off"), std::string::npos);
    // With the tape emptied, the saved texts can be equal only if OFF left every saved field as a
    // new machine has it.
    tape.clear();
    ManualClock clock;
    Calculator fresh(clock);
    fresh.loadWithoutPictures();
    EXPECT_EQ(saveState(calc), saveState(fresh));
}

// Each round keys 163 characters (5, forty times " STO", then " 3"), while the reader refuses an
// 80-character line in the bad sections below. Whatever the tape keeps of such keys must still be
// accepted and saved back unchanged.
TEST_F(StateTapeTest, FullTapeOfLongLinesFitsTheReader) {
    std::string sequence = "5";
    for (int i = 0; i < 40; ++i) sequence += " STO";
    for (int i = 0; i < kTapeCapacity; ++i) keys(sequence + " 3");
    ASSERT_EQ(tape.size(), kTapeCapacity);
    const std::string text = saveState(calc);
    const Loaded loaded = load(text);
    ASSERT_TRUE(loaded.ok) << loaded.reason;
    EXPECT_EQ(loaded.saved, text);
}

// A text of the version before the tape loads and saves as the newest.
TEST_F(StateTapeTest, VersionBeforeTheTapeLoadsWithAnEmptyTape) {
    tape.clear();
    const std::string newest = saveState(calc);
    const size_t section = newest.find("\ntape 0\n");
    ASSERT_NE(section, std::string::npos);
    // Builds the older text from the newest: another header, the fields from the first newline up
    // to the tape's section, then the end line. The section offset is that of the newline before
    // "tape 0", so the "\nend\n" puts that newline back.
    const std::string second = "pc-zantor-state 2" +
                               newest.substr(newest.find('\n'), section - newest.find('\n')) +
                               "\nend\n";
    const Loaded loaded = load(second);
    ASSERT_TRUE(loaded.ok) << loaded.reason;
    EXPECT_EQ(loaded.reason, "");
    // Only the header changes here and "tape 0" stays, so the whole text is refused as having an
    // unknown field, not loaded with its tape dropped.
    EXPECT_EQ(loaded.saved, newest);
    // That version knows no tape.
    const Loaded withTape = load("pc-zantor-state 2" + newest.substr(newest.find('\n')));
    EXPECT_FALSE(withTape.ok);
    EXPECT_NE(withTape.reason.find("no such field"), std::string::npos) << withTape.reason;
}

struct BadTape {
    const char* name;
    const char* section;  // in place of the tape's section
    const char* reason;   // a part of the reason the tape was dropped
};

TEST_F(StateTapeTest, BadSectionIsDroppedWithTheMachineKept) {
    const std::string text = saveState(calc);
    // The + 1 steps over the newline, so the kept text ends with a complete line and each bad
    // section starts on its own.
    const size_t start = text.find("\ntape 6\n") + 1;
    const std::string before = text.substr(0, start);
    tape.clear();
    const std::string machineAlone = saveState(calc);
    // Both the count and the number of lines are over the limit, and the expected reason is the
    // one about the lines. A count of 1001 with no lines after it, in the table below, gets the
    // reason about the count.
    std::string tooMany = "tape 1001\n";
    for (int i = 0; i < kTapeCapacity + 1; ++i) tooMany += "tape.line =\t1.00\n";
    // Here the count is valid and only the lines run over, by nine, so reading has to stay sound
    // well past the first surplus line.
    std::string farTooMany = "tape 1000\n";
    for (int i = 0; i < kTapeCapacity + 9; ++i) farTooMany += "tape.line =\t1.00\n";
    // The second string, when not empty, replaces the section; it carries the texts put together
    // at run time.
    const std::vector<std::pair<BadTape, std::string>> cases = {
        {{"none", "", "no \"tape\" line"}, ""},
        {{"count short", "tape 2\ntape.line =\t1.00\n", "says 2 lines, and 1 follow"}, ""},
        {{"count not a number", "tape x\n", "not a count"}, ""},
        {{"count too large", "", "not a count of 0 to 1000"}, "tape 1001\n"},
        {{"too many lines", "", "more than 1000"}, tooMany},
        {{"far too many lines", "", "more than 1000"}, farTooMany},
        {{"line first", "tape.line =\t1.00\ntape 1\n", "before the \"tape\" line"}, ""},
        {{"no tab", "tape 1\ntape.line = 1.00\n", "no tab"}, ""},
        {{"no keys", "tape 1\ntape.line \t1.00\n", "not a line the tape holds"}, ""},
        {{"two tabs", "tape 1\ntape.line =\t1\t2\n", "not a line the tape holds"}, ""},
        {{"not UTF-8", "tape 1\ntape.line \xff\t1.00\n", "not a line the tape holds"}, ""},
        {{"too long", "", "not a line the tape holds"},
         "tape 1\ntape.line " + std::string(80, 'x') + "\t1.00\n"},
        {{"other name", "tape 1\ntape.lines =\t1.00\n", "not a line of the tape"}, ""},
        {{"name of control bytes", "tape 1\ntape.\x1b[2J =\t1.00\n",
          "(tape.\\x1b[2J): not a line of the tape"},
         ""},
    };
    for (const auto& [c, built] : cases) {
        const std::string section = built.empty() ? c.section : built;
        const Loaded loaded = load(before + section + "end\n");
        ASSERT_TRUE(loaded.ok) << c.name << ": " << loaded.reason;
        EXPECT_NE(loaded.reason.find("the tape was dropped"), std::string::npos) << c.name;
        EXPECT_NE(loaded.reason.find(c.reason), std::string::npos)
            << c.name << ": " << loaded.reason;
        // The reason stays on one line even for many surplus lines, or for a name with control
        // bytes, which it shows escaped.
        EXPECT_EQ(loaded.reason.find('\n'), std::string::npos) << c.name;
        EXPECT_EQ(loaded.tape, "") << c.name;
        // Equal to the save made with an empty tape: no line of the bad section was kept, and no
        // field was lost with it.
        EXPECT_EQ(loaded.saved, machineAlone) << c.name;
    }
}

// The tape's section comes after every field: one written before a field is dropped, and the
// fields are read as written.
TEST_F(StateTapeTest, SectionBeforeAFieldIsDropped) {
    const std::string text = saveState(calc);
    const size_t start = text.find("\ntape 6\n") + 1;
    // The 4 is the length of "end\n", which each text below adds again at its own end.
    const std::string section = text.substr(start, text.size() - 4 - start);
    const std::string fields = text.substr(0, start);
    tape.clear();
    const std::string machineAlone = saveState(calc);
    const size_t header = fields.find('\n') + 1;
    // The search starts before the final newline, so it finds the one that precedes the last
    // field. For "a\nb\n" it starts at index 2, finds index 1 and gives 2, the start of "b".
    const size_t lastField = fields.rfind('\n', fields.size() - 2) + 1;
    // The section right after the header, then just before the last field, then an empty one
    // there: even "tape 0" out of its place is reported.
    const std::string texts[] = {
        fields.substr(0, header) + section + fields.substr(header) + "end\n",
        fields.substr(0, lastField) + section + fields.substr(lastField) + "end\n",
        fields.substr(0, lastField) + "tape 0\n" + fields.substr(lastField) + "end\n",
    };
    for (const std::string& moved : texts) {
        const Loaded loaded = load(moved);
        ASSERT_TRUE(loaded.ok) << loaded.reason << "\n" << moved;
        EXPECT_NE(loaded.reason.find("the tape was dropped"), std::string::npos) << loaded.reason;
        EXPECT_NE(loaded.reason.find("a field after the tape's section"), std::string::npos)
            << loaded.reason;
        EXPECT_EQ(loaded.tape, "");
        EXPECT_EQ(loaded.saved, machineAlone);
    }
}

// A refused text leaves no tape behind, as it leaves no machine.
TEST_F(StateTapeTest, RefusedTextLeavesNoTape) {
    std::string reason;
    // calc already holds the loan's lines, so an empty tape afterwards shows that the refused load
    // itself cleared them.
    EXPECT_FALSE(loadState(calc, "pc-zantor-state 2\nmemory 1\nend\n", reason));
    EXPECT_EQ(tape.size(), 0);
}

}  // namespace
}  // namespace zantor
