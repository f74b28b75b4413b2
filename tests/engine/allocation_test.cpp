// A key press never allocates: the machine is fixed-size records only. Counted by replacing
// the global allocation functions of this test program.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "display/clock.h"
#include "engine/calculator.h"
#include "engine/key_script.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Kept out of line, so the compiler does not pair the inlined malloc and free as a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// The machine makes its display with the non-throwing form; it must pair with the delete here.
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
    const long before = allocations.load();
    for (const ScriptStep& step : steps) runStep(calc, clock, step);
    const long during = allocations.load() - before;
    EXPECT_EQ(during, 0);

    // The counter does see allocations.
    { std::vector<int> probe(4); }
    EXPECT_GT(allocations.load() - before - during, 0);
}

}  // namespace
}  // namespace zantor
