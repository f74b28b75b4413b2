// The exact decimal texts (the WebAssembly build's) against the C library's printf and strtod
// and against std::to_chars / from_chars (every other build's): the same text to the last
// digit, the same value to the last bit.
#include "display/number_text_exact.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "display/exact_decimal.h"
#include "display/number_text.h"

namespace zantor {
namespace {

uint64_t bitsOf(double x) {
    uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

double fromBits(uint64_t bits) {
    double x = 0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// Any finite double, every exponent equally likely: sign, exponent and mantissa at random.
double randomFinite(std::mt19937_64& random) {
    for (;;) {
        const double x = fromBits(random());
        if (std::isfinite(x)) return x;
    }
}

// Values the display meets: a few digits at a power of ten, and exact halves.
double randomDisplayValue(std::mt19937_64& random) {
    std::uniform_int_distribution<int> digits(1, 999999999);
    std::uniform_int_distribution<int> power(-15, 15);
    const double x = digits(random) * std::pow(10.0, power(random));
    return random() % 2 ? -x : x;
}

// The three printf conversions at one count, against the C library's.
void expectAsPrintf(double x, int n) {
    char ours[2000], theirs[2000];
    const struct {
        const char* format;
        size_t (*ours)(double, int, char*, size_t);
    } conversions[] = {{"%.*f", exact_decimal::formatFixed},
                       {"%.*e", exact_decimal::formatExponent},
                       {"%.*g", exact_decimal::formatGeneral}};
    for (const auto& c : conversions) {
        const int length = std::snprintf(theirs, sizeof theirs, c.format, n, x);
        ASSERT_EQ(c.ours(x, n, ours, sizeof ours), static_cast<size_t>(length))
            << c.format << " " << n << " of " << theirs;
        ASSERT_STREQ(ours, theirs) << c.format << " " << n;
    }
}

void expectAsStrtod(const std::string& text) {
    char* end = nullptr;
    const double theirs = std::strtod(text.c_str(), &end);
    double ours = 1;
    const size_t read = exact_decimal::parse(text.data(), text.size(), ours);
    ASSERT_EQ(read, static_cast<size_t>(end - text.c_str())) << text;
    ASSERT_EQ(bitsOf(ours), bitsOf(theirs)) << text << ": " << ours << " not " << theirs;
}

// Ties at every count of decimals the display shows, exact doubles whose expansion is long,
// carries through a row of nines, and the ends of the range.
TEST(ExactDecimal, HardValuesPrintAsPrintfDoes) {
    const double values[] = {0.0,
                             -0.0,
                             0.5,
                             1.5,
                             2.5,
                             -2.5,
                             0.125,
                             0.375,
                             0.0625,
                             0.03125,
                             1.0 / 64,
                             1.0 / 128,
                             1.0 / 256,
                             1.0 / 512,
                             1.0 / 1024,
                             0.015625 * 3,
                             9.995,
                             9.9999,
                             99.996,
                             0.96,
                             0.0996,
                             9.9999999999995,
                             999999999999.5,
                             0.1 + 0.2,
                             1e15,
                             1e-15,
                             1e21,
                             1e22,
                             1e23,
                             9.9999999999999995e22,
                             -1e100,
                             123456789012345678.0,
                             4503599627370495.5,
                             9007199254740993.0,
                             DBL_MAX,
                             -DBL_MAX,
                             DBL_MIN,
                             std::nextafter(DBL_MIN, 0.0),
                             std::nextafter(DBL_MIN, 1.0),
                             std::numeric_limits<double>::denorm_min(),
                             3 * std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             -std::numeric_limits<double>::quiet_NaN()};
    for (const double x : values) {
        for (int n = 0; n <= 20; ++n) expectAsPrintf(x, n);
        expectAsPrintf(x, 400);
        expectAsPrintf(x, 1074);
        expectAsPrintf(x, -1);
    }
    // A value halfway at each count of decimals, and the doubles either side of it.
    for (int n = 0; n <= 9; ++n) {
        const double half = (2 * 12345 + 1) / std::pow(2.0, n + 1);
        for (const double x : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e9)}) {
            for (int m = 0; m <= 12; ++m) expectAsPrintf(x, m);
        }
    }
}

TEST(ExactDecimal, TextsThatDoNotFitAreEmpty) {
    char text[8] = "x";
    EXPECT_EQ(exact_decimal::formatFixed(1234567.0, 0, text, 8), 7u);
    EXPECT_EQ(exact_decimal::formatFixed(12345678.0, 0, text, 8), 0u);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(exact_decimal::formatExponent(1.0, 7, text, 8), 0u);
    EXPECT_EQ(exact_decimal::formatFixed(1.0, 2, text, 0), 0u);
    EXPECT_EQ(exact_decimal::formatGeneral(-DBL_MAX, 17, text, sizeof text), 0u);
}

TEST(ExactDecimal, HardTextsReadAsStrtodDoes) {
    const std::string halfAfterOne = "1.00000000000000011102230246251565404236316680908203125";
    const std::string texts[] = {
        "0", "-0", "+0", "-0.000e5", "00000123.4500000", ".5", "5.", "-.25e1", "1e22", "1e23",
        "9.9999999999999995e22", "8.9884656743115795e307", "1.7976931348623157e308",
        "1.7976931348623158e308",
        // Halfway between the largest double and the next power of two: rounds to infinity.
        "1.797693134862315807937289714053034150799341327710736641e308", "1.7976931348623159e308",
        "1e309", "1e400", "-1e400", "1e-400", "-1e-400", "4.9e-324", "5e-324",
        "2.4703282292062327e-324", "2.4703282292062328e-324", "2.2250738585072011e-308",
        "2.2250738585072012e-308", "2.2250738585072014e-308", "0.1", "0.30000000000000004",
        "123456789012345678901234567890", "1e", "1e+", "1e-x", "-", "+.", ".", "e5", "1.5E3x",
        "12e99999999999999999999999999", "12e-99999999999999999999999999",
        // Halfway: ties to even, and a digit far past the halfway point decides it.
        halfAfterOne, halfAfterOne + std::string(800, '0') + "1",
        halfAfterOne + std::string(2000, '0') + "1", "9007199254740993",
        "9007199254740993" + std::string(900, '0') + "1e-900",
        "0." + std::string(400, '0') + "1e400", std::string(500, '9') + "e-500",
        "0." + std::string(330, '0') +
            "24703282292062327208828439643411068618252990130716238"
            "221279284125033775363510437593264991818081799618989828234772"
            "28535e7"};
    for (const std::string& text : texts) expectAsStrtod(text);
}

// Random doubles and display values in every form, against printf, std::to_chars, strtod and
// from_chars.
TEST(ExactDecimal, RandomValuesAsTheLibrariesGiveThem) {
    std::mt19937_64 random(20261224);
    std::uniform_int_distribution<int> decimals(0, 17);
    for (int round = 0; round < 200000; ++round) {
        const double x = round % 2 ? randomFinite(random) : randomDisplayValue(random);
        const int n = decimals(random);
        expectAsPrintf(x, n);
        char ours[400], theirs[400];
        ASSERT_EQ(exact_text::formatFixed(x, n, ours, 8), formatFixed(x, n, theirs, 8)) << x;
        ASSERT_STREQ(ours, theirs) << x;
        const SignificantDigits a = exact_text::significantDigits(x), b = significantDigits(x);
        ASSERT_STREQ(a.digits, b.digits) << x;
        ASSERT_EQ(a.exponent, b.exponent) << x;
        ASSERT_EQ(a.negative, b.negative) << x;
        // Every double reads back from its %.17g text, and a nearby text reads as strtod reads it.
        std::snprintf(theirs, sizeof theirs, "%.17g", x);
        double back = 0;
        ASSERT_EQ(exact_decimal::parse(theirs, std::strlen(theirs), back), std::strlen(theirs));
        ASSERT_EQ(bitsOf(back), bitsOf(x)) << theirs;
        std::snprintf(theirs, sizeof theirs, "%.*e", n, x);
        expectAsStrtod(theirs);
    }
}

TEST(ExactDecimal, RandomTextsReadAsTheLibrariesReadThem) {
    // The characters readValue builds its texts from, and some it never does.
    constexpr char kAlphabet[] = "0123456789-.E+e x";
    std::mt19937_64 random(11);
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> pick(0, sizeof kAlphabet - 2);
    for (int round = 0; round < 100000; ++round) {
        std::string text;
        for (int n = length(random); n > 0; --n) text += kAlphabet[pick(random)];
        // (strtod would also skip leading spaces and read hexadecimal.)
        if (text.find('x') == std::string::npos && (text.empty() || text[0] != ' '))
            expectAsStrtod(text);
        // The length is the end: what follows is not read.
        text += "123";
        const size_t size = text.size() - 3;
        const double a = exact_text::parseNumberPrefix(text.data(), size);
        const double b = parseNumberPrefix(text.data(), size);
        ASSERT_EQ(bitsOf(a), bitsOf(b)) << '"' << text.substr(0, size) << '"';
    }
}

}  // namespace
}  // namespace zantor
