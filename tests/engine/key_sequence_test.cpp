// Runs every key-sequence table; the tables are instantiated beside the behaviour they cover.
#include "support/key_case.h"

namespace zantor {

TEST_P(KeySequence, ShowsTheExpectedScreen) {
    EXPECT_EQ(keys(GetParam().keys), GetParam().screen) << "keys: " << GetParam().keys;
}

}  // namespace zantor
