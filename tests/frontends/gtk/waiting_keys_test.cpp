// The keys that wait for a paste come out in the order they went in, across the ring's end,
// and a key that finds the ring full is the one dropped.
#include "frontends/gtk/waiting_keys.h"

#include <gtest/gtest.h>

namespace zantor::gtk {
namespace {

TEST(WaitingKeys, KeepTheirOrderAndDropWhatDoesNotFit) {
    WaitingKeys keys;
    WaitingKey out;
    guint next = 1, expected = 1;
    // Part of the ring first, so that the full ring wraps round its end.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(keys.push({next++}));
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(keys.pop(out));
        EXPECT_EQ(out.keyval, expected++);
    }
    for (size_t i = 0; i < WaitingKeys::kCapacity; ++i) ASSERT_TRUE(keys.push({next++}));
    EXPECT_FALSE(keys.push({9999}));
    for (size_t i = 0; i < WaitingKeys::kCapacity; ++i) {
        ASSERT_TRUE(keys.pop(out));
        EXPECT_EQ(out.keyval, expected++);
    }
    EXPECT_TRUE(keys.empty());
    EXPECT_FALSE(keys.pop(out));
}

}  // namespace
}  // namespace zantor::gtk
