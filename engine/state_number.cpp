// Two ways to the same text: std::to_chars where the C++ library has it (its texts ignore the
// C locale, which a window toolkit may switch to a decimal comma), snprintf and strtod where it
// does not (the WebAssembly build, whose C locale never changes).
#include "engine/state_number.h"

#include <cmath>
#include <cstdio>

#ifdef ZANTOR_STATE_NUMBER_LIBC
#include <cstdlib>
#else
#include <charconv>
#endif

namespace zantor {
namespace {

constexpr int kDigits = 17;  // enough for every double to read back bit for bit
constexpr size_t kCapacity = 32;

size_t format(double x, char* out) {
#ifdef ZANTOR_STATE_NUMBER_LIBC
    const int n = std::snprintf(out, kCapacity, "%.*g", kDigits, x);
    return n > 0 && static_cast<size_t>(n) < kCapacity ? static_cast<size_t>(n) : 0;
#else
    const auto result = std::to_chars(out, out + kCapacity, x, std::chars_format::general, kDigits);
    return result.ec == std::errc() ? static_cast<size_t>(result.ptr - out) : 0;
#endif
}

}  // namespace

void appendStateNumber(std::string& out, double x) {
    char text[kCapacity];
    out.append(text, format(x, text));
}

bool readStateNumber(std::string_view text, double& x) {
    if (text.empty() || text.size() >= kCapacity) return false;
    double parsed = 0;
#ifdef ZANTOR_STATE_NUMBER_LIBC
    char copy[kCapacity];
    text.copy(copy, text.size());
    copy[text.size()] = '\0';
    char* end = nullptr;
    parsed = std::strtod(copy, &end);
    if (end != copy + text.size()) return false;
#else
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
#endif
    if (std::isnan(parsed)) return false;
    // Only the writer's own form: no "+1", "1e0", "0x1p0" or "infinity" for the same number.
    char canonical[kCapacity];
    const size_t length = format(parsed, canonical);
    if (std::string_view(canonical, length) != text) return false;
    x = parsed;
    return true;
}

}  // namespace zantor
