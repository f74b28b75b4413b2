// A typed key (run through the core's lookup), a copy and a paste allocate nothing: the map
// and the clipboard texts work in fixed-size records. Nor does the tape recording any key,
// messages and errors too: a line is a fixed record in the ring made with the tape. Counted by
// replacing the global allocation functions of this program (support/allocation_counter.h).
#include <gtest/gtest.h>

#include <vector>

#include "display/clock.h"
#include "engine/calculator.h"
#include "engine/key_script.h"
#include "frontends/common/clipboard_text.h"
#include "frontends/common/commands.h"
#include "frontends/common/keyboard_map.h"
#include "frontends/common/tape.h"
#include "support/allocation_counter.h"

namespace zantor {
namespace {

TEST(KeyboardAllocation, NoneForTypedKeysCopyOrPaste) {
    ManualClock clock;
    Calculator calc{clock};
    calc.loadWithoutPictures();
    const long before = testing::allocations.load();
    size_t copied = 0;
    for (const KeyboardEntry& entry : keyboardMap()) {
        // OFF would leave the machine off for the rest.
        if (entry.action != PcAction::Key || entry.stroke.code == key::kON) continue;
        // Through the core, as a program hands the key over.
        PcKeyEvent event;
        event.named = entry.key.named;
        event.character = entry.key.character;
        event.shift = entry.key.shift;
        event.control = entry.key.control;
        EXPECT_EQ(runPcKey(calc, event), Outcome::Repaint) << entry.name;
        copied += copyText(*calc.display).size;
        pasteNumber(calc, " -1,234.5e-7 ");
    }
    const long during = testing::allocations.load() - before;
    EXPECT_EQ(during, 0);
    EXPECT_GT(copied, 0u);
    // The counter does see allocations.
    { std::vector<int> probe(4); }
    EXPECT_GT(testing::allocations.load() - before - during, 0);
}

TEST(TapeAllocation, NoneWhileRecording) {
    ManualClock clock;
    Calculator calc{clock};
    calc.loadWithoutPictures();
    Tape tape(calc);
    std::vector<ScriptStep> steps;
    // Numbers, prefixes, shifts, AMORT, cash flows, messages, errors, OFF and ON.
    ASSERT_TRUE(parseKeyScript(
        "1234.56 + 78.9 × 3 = STO 1 2 × ( 3 + 4 ) ÷ 5 = RCL 1 - 17 % = 9 √x x² 1/x 172 n! "
        "DISP 4 2 ÷ 3 = DISP = DISP 2 12 . 5 +/- E 3 ← STO + 2 C CALL 5 ÷ 0 = C "
        "360 N 6 I/YR 100000 PV 0 FV PMT AMORT = = = 1000 +/- CFj 300 CFj 4 Nj RCL CFj 1 "
        "0 N PMT OFF ON",
        steps));
    const long before = testing::allocations.load();
    for (int round = 0; round < 30; ++round) {
        for (const ScriptStep& step : steps) runStep(calc, clock, step);
    }
    const long during = testing::allocations.load() - before;
    EXPECT_EQ(during, 0);
    EXPECT_EQ(tape.size(), kTapeCapacity);  // the ring turned over
}

}  // namespace
}  // namespace zantor
