// A typed key, a copy and a paste allocate nothing: the map and the clipboard texts work in
// fixed-size records. Counted by replacing the global allocation functions of this program.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "display/clock.h"
#include "engine/calculator.h"
#include "frontends/common/clipboard_text.h"
#include "frontends/common/keyboard_map.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace zantor {
namespace {

TEST(KeyboardAllocation, NoneForTypedKeysCopyOrPaste) {
    ManualClock clock;
    Calculator calc{clock};
    calc.loadWithoutPictures();
    const long before = allocations.load();
    size_t copied = 0;
    for (const KeyboardEntry& entry : keyboardMap()) {
        // OFF would leave the machine off for the rest.
        if (entry.action != PcAction::Key || entry.stroke.code == key::kON) continue;
        pressStroke(calc, findKeyboardEntry(entry.key)->stroke);
        copied += copyText(*calc.display).size;
        pasteNumber(calc, " -1,234.5e-7 ");
    }
    const long during = allocations.load() - before;
    EXPECT_EQ(during, 0);
    EXPECT_GT(copied, 0u);
    // The counter does see allocations.
    { std::vector<int> probe(4); }
    EXPECT_GT(allocations.load() - before - during, 0);
}

}  // namespace
}  // namespace zantor
