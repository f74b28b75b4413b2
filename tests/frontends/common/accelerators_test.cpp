// The PC-key table shared by every front end: each PC key reaches the calculator key its label
// promises, or its menu command.
#include "frontends/common/accelerators.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/types.h"
#include "pictures/resource_ids.h"

namespace zantor {
namespace {

// Walks the shared accelerator table once and checks each entry by its printed name. The ten
// keypad digits are checked by arithmetic on the digit in the name, the others against a map from
// name to command. A set of the triples met so far catches two entries for one PC key, and its
// size at the end tells whether the table is complete.
TEST(Accelerators, EveryPcKeyPressesTheKeyItStandsFor) {
    const std::map<std::string, int> want = {
        {"Num .", IDM_KEY_FIRST + key::kPoint},
        {"Enter", IDM_KEY_FIRST + key::kEquals},
        {"Num +", IDM_KEY_FIRST + key::kAdd},
        {"Esc", IDM_KEY_FIRST + key::kC},
        {"Num -", IDM_KEY_FIRST + key::kSubtract},
        {"F2", IDM_KEY_FIRST + key::kOrange},
        {"Num *", IDM_KEY_FIRST + key::kMultiply},
        {"F3", IDM_KEY_FIRST + key::kPurple},
        {"Num /", IDM_KEY_FIRST + key::kDivide},
        {"F5", IDM_KEY_FIRST + key::kChangeSign},
        {"Backspace", IDM_KEY_FIRST + key::kBackspace},
        {"Insert", IDM_KEY_FIRST + key::kINPUT},
        {"Alt+/", IDM_ABOUT},
        {"Alt+?", IDM_ABOUT},
        {"Alt+L", IDM_LICENCE},
        {"Alt+Q", IDM_EXIT},
        {"Alt+X", IDM_EXIT},
    };
    std::set<std::tuple<AcceleratorKind, uint16_t, bool>> seen;
    for (const Accelerator& a : kAccelerators) {
        const std::string name = a.name;
        // insert gives false in second when the same kind, code and Alt state came before. An
        // equal code of another kind, or with Alt, is no clash.
        EXPECT_TRUE(seen.insert({a.kind, a.code, a.alt}).second) << name << " twice";
        EXPECT_EQ(a.alt, name.rfind("Alt+", 0) == 0) << name;
        if (name.size() == 5 && name.rfind("Num ", 0) == 0 && name[4] >= '0' && name[4] <= '9') {
            // The keypad digits: virtual keys 0x60 to 0x69.
            EXPECT_EQ(a.kind, AcceleratorKind::VirtualKey);
            EXPECT_EQ(a.code, 0x60 + (name[4] - '0')) << name;
            EXPECT_EQ(digitOfKey(a.command - IDM_KEY_FIRST), name[4] - '0') << name;
            continue;
        }
        auto it = want.find(name);
        ASSERT_NE(it, want.end()) << "unexpected entry " << name;
        EXPECT_EQ(a.command, it->second) << name;
    }
    // The 17 names in the map and the ten digits make 27; the loop alone would not notice a
    // missing entry.
    EXPECT_EQ(seen.size(), 27u);
}

}  // namespace
}  // namespace zantor
