// A typed key (run through the core's lookup), a copy and a paste allocate nothing: the map
// and the clipboard texts work in fixed-size records. Counted by replacing the global
// allocation functions of this program (support/allocation_counter.h).
#include <gtest/gtest.h>

#include <vector>

#include "display/clock.h"
#include "engine/calculator.h"
#include "frontends/common/clipboard_text.h"
#include "frontends/common/commands.h"
#include "frontends/common/keyboard_map.h"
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

}  // namespace
}  // namespace zantor
