#pragma once
// Counts every allocation of a test program by replacing the global allocation functions.
// Include it in exactly one file of a program: the replacements are that program's own.
#include <atomic>
#include <cstdlib>
#include <new>

namespace zantor::testing {
inline std::atomic<long> allocations{0};
}  // namespace zantor::testing

// Kept out of line, so the compiler does not pair the inlined malloc and free as a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++zantor::testing::allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// The machine makes its display with the non-throwing form; it must pair with the delete here.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++zantor::testing::allocations;
    return std::malloc(size == 0 ? 1 : size);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
