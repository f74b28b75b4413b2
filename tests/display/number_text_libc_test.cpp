// The C library's number texts (the WebAssembly build's) against std::to_chars / from_chars
// (every other build's): the same text to the last digit, the same value to the last bit.
#include "display/number_text_libc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "display/number_text.h"

namespace zantor {
namespace {

// Any finite double, every exponent equally likely: sign, exponent and mantissa at random.
double randomFinite(std::mt19937_64& random) {
    for (;;) {
        const uint64_t bits = random();
        double x = 0;
        std::memcpy(&x, &bits, sizeof x);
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

TEST(LibcNumberText, FormatsAsToCharsDoes) {
    std::mt19937_64 random(20261224);
    std::uniform_int_distribution<int> decimals(0, 12);
    for (int round = 0; round < 100000; ++round) {
        const double x = round % 2 ? randomFinite(random) : randomDisplayValue(random);
        const int n = decimals(random);
        char libc[400], charconv[400];
        ASSERT_EQ(libc_text::formatExponent(x, n, libc, sizeof libc),
                  formatExponent(x, n, charconv, sizeof charconv))
            << x;
        ASSERT_STREQ(libc, charconv) << x;
        // Both write nothing into a buffer too small, not a cut text.
        const size_t fixedLength = formatFixed(x, n, charconv, sizeof charconv);
        ASSERT_EQ(libc_text::formatFixed(x, n, libc, sizeof libc), fixedLength) << x;
        ASSERT_STREQ(libc, charconv) << x;
        ASSERT_EQ(libc_text::formatFixed(x, n, libc, 8), formatFixed(x, n, charconv, 8)) << x;
        ASSERT_STREQ(libc, charconv) << x;

        const SignificantDigits a = libc_text::significantDigits(x), b = significantDigits(x);
        ASSERT_STREQ(a.digits, b.digits) << x;
        ASSERT_EQ(a.exponent, b.exponent) << x;
        ASSERT_EQ(a.negative, b.negative) << x;
    }
}

TEST(LibcNumberText, EdgeValuesFormatAsToCharsDoes) {
    const double values[] = {0.0,
                             -0.0,
                             0.5,
                             2.5,
                             0.125,
                             999999999999.5,
                             9.9999999999995,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::lowest(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             1e15,
                             1e-15,
                             -1e100};
    for (const double x : values) {
        for (int n = 0; n <= 12; ++n) {
            char libc[400], charconv[400];
            libc_text::formatFixed(x, n, libc, sizeof libc);
            formatFixed(x, n, charconv, sizeof charconv);
            EXPECT_STREQ(libc, charconv) << x << " " << n;
            libc_text::formatExponent(x, n, libc, sizeof libc);
            formatExponent(x, n, charconv, sizeof charconv);
            EXPECT_STREQ(libc, charconv) << x << " " << n;
        }
        EXPECT_STREQ(libc_text::significantDigits(x).digits, significantDigits(x).digits) << x;
        EXPECT_EQ(libc_text::significantDigits(x).exponent, significantDigits(x).exponent) << x;
    }
}

TEST(LibcNumberText, ReadsAsFromCharsDoes) {
    // The characters readValue builds its texts from, and some it never does.
    constexpr char kAlphabet[] = "0123456789-.E+e x";
    std::mt19937_64 random(11);
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> pick(0, sizeof kAlphabet - 2);
    for (int round = 0; round < 100000; ++round) {
        std::string text;
        for (int n = length(random); n > 0; --n) text += kAlphabet[pick(random)];
        // The length is the end: what follows is not read.
        text += "123";
        const size_t size = text.size() - 3;
        const double a = libc_text::parseNumberPrefix(text.data(), size);
        const double b = parseNumberPrefix(text.data(), size);
        ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << '"' << text.substr(0, size) << '"';
    }
}

TEST(LibcNumberText, ReadsEveryPrintedValueBack) {
    std::mt19937_64 random(5);
    for (int round = 0; round < 50000; ++round) {
        const double x = randomFinite(random);
        char text[40];
        formatExponent(x, 16, text, sizeof text);
        const double a = libc_text::parseNumberPrefix(text, std::strlen(text));
        ASSERT_EQ(a, x) << text;
        ASSERT_EQ(a, parseNumberPrefix(text, std::strlen(text))) << text;
    }
    // Past the range, below it, and a text longer than the stack copy.
    const std::string longText = "1" + std::string(300, '0') + ".5E-290";
    for (const std::string& text : {std::string("1E999"), std::string("-1E-999"), longText}) {
        const double a = libc_text::parseNumberPrefix(text.data(), text.size());
        const double b = parseNumberPrefix(text.data(), text.size());
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << text;
    }
}

}  // namespace
}  // namespace zantor
