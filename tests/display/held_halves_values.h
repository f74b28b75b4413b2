#pragma once
// Numbers to try the display's halves tests on, from six streams, and the comparison of the
// quick tests with the long way (held_halves_reference.h) at every number of places.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "display/held_halves.h"
#include "display/number_text.h"
#include "held_halves_reference.h"

namespace zantor::testing {

enum class HalvesStream {
    kRandomBits,       // any finite double
    kRandomMagnitude,  // 1e-20 to 1e20, evenly over the decades
    kKeyed,            // up to twelve keyed digits, a point anywhere, now and then an exponent
    kResults,          // sums, differences, products, quotients and percentages of keyed numbers
    kNearHalves,       // up to 40 doubles either side of a half of fifteen digits or fewer
    kWindowEdges,      // a few doubles either side of a half plus or minus half a fifteenth digit
};
constexpr HalvesStream kHalvesStreams[] = {
    HalvesStream::kRandomBits, HalvesStream::kRandomMagnitude, HalvesStream::kKeyed,
    HalvesStream::kResults,    HalvesStream::kNearHalves,      HalvesStream::kWindowEdges};

inline const char* nameOfStream(HalvesStream stream) {
    switch (stream) {
        case HalvesStream::kRandomBits:
            return "random bits";
        case HalvesStream::kRandomMagnitude:
            return "random magnitudes";
        case HalvesStream::kKeyed:
            return "keyed";
        case HalvesStream::kResults:
            return "results";
        case HalvesStream::kNearHalves:
            return "near halves";
        case HalvesStream::kWindowEdges:
            return "window edges";
    }
    return "";
}

class HalvesValues {
  public:
    explicit HalvesValues(uint64_t seed) : random_(seed) {}

    double next(HalvesStream stream) {
        switch (stream) {
            case HalvesStream::kRandomBits:
                return randomBits();
            case HalvesStream::kRandomMagnitude:
                return signed_(std::pow(10.0, real(-20, 20)));
            case HalvesStream::kKeyed:
                return keyed(true);
            case HalvesStream::kResults:
                return result();
            case HalvesStream::kNearHalves:
                return nearHalf();
            case HalvesStream::kWindowEdges:
                return windowEdge();
        }
        return 0;
    }

  private:
    std::mt19937_64 random_;

    int uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    double real(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    double signed_(double x) { return uniform(0, 1) == 1 ? -x : x; }
    char digit(int low = 0) { return static_cast<char>('0' + uniform(low, 9)); }

    static double parse(const std::string& text) {
        return parseNumberPrefix(text.data(), text.size());
    }
    // x moved by `steps` doubles away from zero (towards it when negative).
    static double stepped(double x, int steps) {
        uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        bits += static_cast<uint64_t>(static_cast<int64_t>(steps));
        std::memcpy(&x, &bits, sizeof x);
        return x;
    }

    double randomBits() {
        for (;;) {
            const uint64_t bits = random_();
            double x;
            std::memcpy(&x, &bits, sizeof x);
            if (std::isfinite(x)) return x;
        }
    }

    double keyed(bool exponent) {
        std::string text = uniform(0, 1) == 1 ? "-" : "";
        const int count = uniform(1, 12);
        const int point = uniform(0, count);
        for (int i = 0; i < count; ++i) {
            if (i == point && point > 0) text += '.';
            // Every other number ends in a 5, a half one place to its left.
            text += i + 1 == count && uniform(0, 1) == 1 ? '5' : digit();
        }
        if (exponent && uniform(0, 3) == 0) text += "e" + std::to_string(uniform(-99, 99));
        return parse(text);
    }

    double result() {
        const double a = keyed(false);
        const double b = keyed(false);
        switch (uniform(0, 5)) {
            case 0:
                return a + b;
            case 1:
                return a - b;
            case 2:
                return a * b;
            case 3:
                return b != 0 ? a / b : a;
            case 4:
                return a * b / 100;
            default:
                return (a + b) * keyed(false);
        }
    }

    // The digits of a half: `cut` digits then a 5, the first of them not 0, and the exponent
    // of the first; fixed places or the scientific form's, anywhere in the double's range.
    std::string halfDigits(int cut) {
        std::string digits;
        for (int i = 0; i < cut; ++i) digits += digit(i == 0 ? 1 : 0);
        return digits + '5';
    }
    int halfExponent() { return uniform(0, 3) == 0 ? uniform(-307, 307) : uniform(-16, 14); }

    double nearHalf() {
        const std::string digits = halfDigits(uniform(0, 14));
        const int exponent = halfExponent();
        const double half =
            parse(digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exponent));
        return signed_(stepped(half, uniform(-40, 40)));
    }

    double windowEdge() {
        std::string digits = halfDigits(uniform(0, 14));
        digits.resize(15, '0');
        // Fifteen digits as a whole number, one below it for the lower edge, and a 5 after
        // them: half a unit of the fifteenth digit above or below the half.
        int64_t whole = std::stoll(digits);
        if (uniform(0, 1) == 1) --whole;
        const int exponent = halfExponent();
        const double edge = parse(std::to_string(whole) + "5e" + std::to_string(exponent - 15));
        return signed_(stepped(edge, uniform(-3, 3)));
    }
};

// The quick tests against the long way, for one number at every number of places either form
// can ask for; `away` must match bit for bit and be left alone when there is no half.
struct HalvesComparison {
    uint64_t values = 0;
    uint64_t questions = 0;
    uint64_t halves = 0;
    uint64_t differences = 0;
    double firstDifference = 0;
    int firstDecimals = 0;
    bool firstScientific = false;

    void add(double x) {
        ++values;
        const SignificantDigits thirteen = significantDigits(x);
        for (int scientific = 0; scientific <= 1; ++scientific) {
            for (int decimals = 0; decimals <= (scientific ? 13 : 14); ++decimals) {
                double quick = -7.25;
                double reference = -7.25;
                const bool quickHalf = scientific
                                           ? roundHeldHalfScientific(x, thirteen, decimals, quick)
                                           : roundHeldHalfFixed(x, decimals, quick);
                const bool referenceHalf =
                    referenceHeldHalf(x, decimals, scientific == 1, reference);
                ++questions;
                if (referenceHalf) ++halves;
                if (quickHalf != referenceHalf ||
                    std::memcmp(&quick, &reference, sizeof quick) != 0) {
                    if (differences++ == 0) {
                        firstDifference = x;
                        firstDecimals = decimals;
                        firstScientific = scientific == 1;
                    }
                }
            }
        }
    }

    void add(const HalvesComparison& other) {
        if (differences == 0 && other.differences > 0) {
            firstDifference = other.firstDifference;
            firstDecimals = other.firstDecimals;
            firstScientific = other.firstScientific;
        }
        values += other.values;
        questions += other.questions;
        halves += other.halves;
        differences += other.differences;
    }
};

}  // namespace zantor::testing
