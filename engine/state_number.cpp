// Two ways to the same text, neither of which minds the C locale (a window toolkit may switch
// it to a decimal comma): std::to_chars where the C++ library has it, the display's exact
// decimal conversions where it does not (the WebAssembly build).
#include "engine/state_number.h"

#include <cmath>

#ifdef ZANTOR_STATE_NUMBER_EXACT
#include <limits>

#include "display/exact_decimal.h"
#else
#include <charconv>
#endif

namespace zantor {
namespace {

constexpr int kDigits = 17;  // enough for every double to read back bit for bit
constexpr size_t kCapacity = 32;

size_t format(double x, char* out) {
#ifdef ZANTOR_STATE_NUMBER_EXACT
    return exact_decimal::formatGeneral(x, kDigits, out, kCapacity);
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
#ifdef ZANTOR_STATE_NUMBER_EXACT
    // The writer's infinities are the only texts that are not decimal numbers.
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    if (text == "inf" || text == "-inf") {
        parsed = text[0] == '-' ? -kInfinity : kInfinity;
    } else if (exact_decimal::parse(text.data(), text.size(), parsed) != text.size()) {
        return false;
    }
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
