// A key press never allocates: the machine is fixed-size records only. Counted by replacing
// the global allocation functions of this test program (support/allocation_counter.h).
#include <gtest/gtest.h>

#include <vector>

#include "display/clock.h"
#include "engine/calculator.h"
#include "engine/key_script.h"
#include "support/allocation_counter.h"

namespace zantor {
namespace {

TEST(KeyPressAllocation, NoneOnAMixedStream) {
    ManualClock clock;
    Calculator calc{clock};
    calc.loadWithoutPictures();
    std::vector<ScriptStep> steps;
    ASSERT_TRUE(parseKeyScript(
        "1234.56 + 78.9 × 3 = STO 1 2 × ( 3 + 4 ) ÷ 5 = RCL 1 - 17 % = 9 √x x² 1/x e^x LN "
        "5 n! 172 n! 7 →M 3 M+ RM DISP 4 2 ÷ 3 = RND DISP = DISP 2 100 INPUT 110 %CHG 5 - 8 "
        "SWAP = 2 × 3 K = 4 = 12 . 5 +/- E 3 ← ./, ./, STO + 2 C CALL wait 5 ÷ 0 = C OFF ON",
        steps));
    const long before = testing::allocations.load();
    for (const ScriptStep& step : steps) runStep(calc, clock, step);
    const long during = testing::allocations.load() - before;
    EXPECT_EQ(during, 0);

    // The counter does see allocations.
    { std::vector<int> probe(4); }
    EXPECT_GT(testing::allocations.load() - before - during, 0);
}

}  // namespace
}  // namespace zantor
