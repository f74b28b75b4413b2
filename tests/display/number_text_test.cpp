// The locale-free conversions against the C library's, which glibc does exactly.
#include "display/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "test_names.h"

namespace zantor {
namespace {

struct ParseCase {
    const char* text;
    double value;
};

class ParsePrefixTest : public ::testing::TestWithParam<ParseCase> {};

// Text holding no number at its start reads as zero, not as an error. The sign bit is compared
// separately because 0.0 == -0.0 holds, so EXPECT_EQ alone would accept a zero of the wrong sign.
TEST_P(ParsePrefixTest, ReadsTheLongestNumberAtTheStart) {
    const ParseCase& c = GetParam();
    const double got = parseNumberPrefix(c.text, std::strlen(c.text));
    EXPECT_EQ(got, c.value) << '"' << c.text << '"';
    EXPECT_EQ(std::signbit(got), std::signbit(c.value)) << '"' << c.text << '"';
}

// An exponent mark without digits is left unread, so 1.5E- gives 1.5, and a second point ends the
// number. A lone minus gives plain zero, but -0 and the underflowing -1E-999 keep their sign.
// Overflow gives infinity, except that a zero mantissa stays zero whatever its exponent. The last
// three differ from strtod: inf and nan are not numbers here, and 0x1p3 stops after its leading 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParsePrefixTest,
    ::testing::Values(ParseCase{"", 0.0}, ParseCase{"-", 0.0}, ParseCase{".", 0.0},
                      ParseCase{"-.", 0.0}, ParseCase{"E5", 0.0}, ParseCase{"1.5E", 1.5},
                      ParseCase{"1.5E-", 1.5}, ParseCase{"1.5E+", 1.5}, ParseCase{"+2", 2.0},
                      ParseCase{"-0", -0.0}, ParseCase{"12.", 12.0}, ParseCase{".5", 0.5},
                      ParseCase{"1234.5E-7", 0.00012345}, ParseCase{"1.2.3", 1.2},
                      ParseCase{"5--3", 5.0}, ParseCase{"1E+3", 1000.0},
                      ParseCase{"1E999", HUGE_VAL}, ParseCase{"-1E999", -HUGE_VAL},
                      ParseCase{"1E-999", 0.0}, ParseCase{"-1E-999", -0.0}, ParseCase{"0E999", 0.0},
                      ParseCase{"4.9E-324", 4.9e-324}, ParseCase{"inf", 0.0}, ParseCase{"nan", 0.0},
                      ParseCase{"0x1p3", 0.0}),
    [](const auto& info) { return testing::nameOfText(info.param.text); });

// Texts made of the characters readValue builds, read here and by strtod in the C locale.
TEST(ParsePrefix, AgreesWithStrtodOnRandomCellTexts) {
    // Without letters such as x, i and n, no text can be hexadecimal, inf or nan, the forms strtod
    // would accept and parseNumberPrefix does not.
    constexpr char kAlphabet[] = "0123456789-.E+";
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> length(0, 26);
    // sizeof also counts the terminating null: 14 characters make 15 bytes, so the last valid
    // index is 13.
    std::uniform_int_distribution<int> pick(0, sizeof kAlphabet - 2);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int n = length(random); n > 0; --n) text += kAlphabet[pick(random)];
        const double expected = std::strtod(text.c_str(), nullptr);
        const double got = parseNumberPrefix(text.data(), text.size());
        ASSERT_EQ(got, expected) << '"' << text << '"';
        ASSERT_EQ(std::signbit(got), std::signbit(expected)) << '"' << text << '"';
    }
}

// The returned length leaves out the terminating null, 8 for 1.23e+15. The exponent has a sign and
// at least two digits, and with 0 decimals no point is written.
TEST(FormatNumbers, WriteWhatPrintfWritesInTheCLocale) {
    char out[32];
    EXPECT_EQ(formatExponent(1.2345e15, 2, out, sizeof out), 8u);
    EXPECT_STREQ(out, "1.23e+15");
    formatExponent(9.9e-12, 2, out, sizeof out);
    EXPECT_STREQ(out, "9.90e-12");
    formatExponent(1e15, 0, out, sizeof out);
    EXPECT_STREQ(out, "1e+15");
    formatFixed(-1234.5, 2, out, sizeof out);
    EXPECT_STREQ(out, "-1234.50");
    formatFixed(0.0, 0, out, sizeof out);
    EXPECT_STREQ(out, "0");
    // Too small a buffer gives an empty text, never an overrun.
    EXPECT_EQ(formatFixed(123456.0, 2, out, 6), 0u);
    EXPECT_STREQ(out, "");
}

#ifdef __GLIBC__
TEST(FormatNumbers, AgreeWithGlibcPrintfOnRandomValues) {
    std::mt19937_64 random(7);
    // Powers down to -320 reach into the subnormal doubles, which begin below about 2.2e-308.
    std::uniform_real_distribution<double> exponent(-320.0, 300.0);
    std::uniform_int_distribution<int> decimals(0, 9);
    for (int round = 0; round < 20000; ++round) {
        const double x = (round % 2 ? -1 : 1) * std::pow(10.0, exponent(random));
        const int n = decimals(random);
        char mine[64];
        char theirs[64];
        formatExponent(x, n, mine, sizeof mine);
        std::snprintf(theirs, sizeof theirs, "%.*e", n, x);
        ASSERT_STREQ(mine, theirs) << x;
        // Fixed notation writes out every integer digit, so 1e300 would need 301 of them. Beyond
        // the 64-byte buffer formatFixed gives an empty text while snprintf cuts its own short,
        // and the two could not be compared.
        if (std::fabs(x) < 1e15) {
            formatFixed(x, n, mine, sizeof mine);
            std::snprintf(theirs, sizeof theirs, "%.*f", n, x);
            ASSERT_STREQ(mine, theirs) << x;
        }
    }
}
#endif

// The digits stand after an implied point: x is 0.DIGITS times ten to the exponent. So 0.5 has
// exponent 0, 0.05 has -1 and 1234.5 has 4. Zero is all zeros with exponent 0.
struct DigitsCase {
    double x;
    const char* digits;
    int exponent;
};

class SignificantDigitsTest : public ::testing::TestWithParam<DigitsCase> {};

// The digits carry no sign; it is reported apart in negative.
TEST_P(SignificantDigitsTest, GivesThirteenRoundedDigitsAndTheExponent) {
    const SignificantDigits d = significantDigits(GetParam().x);
    EXPECT_STREQ(d.digits, GetParam().digits) << GetParam().x;
    EXPECT_EQ(d.exponent, GetParam().exponent) << GetParam().x;
    EXPECT_EQ(d.negative, std::signbit(GetParam().x));
}

// Rounding can carry through all thirteen digits: 999999999999.96 becomes 1 followed by zeros, and
// the exponent must then rise from 12 to 13. The last case is the smallest subnormal, whose stored
// value is nearer 4.94e-324 than the 5e-324 written here.
INSTANTIATE_TEST_SUITE_P(Cases, SignificantDigitsTest,
                         ::testing::Values(DigitsCase{0.0, "0000000000000", 0},
                                           DigitsCase{0.5, "5000000000000", 0},
                                           DigitsCase{0.05, "5000000000000", -1},
                                           DigitsCase{2.0 / 3.0, "6666666666667", 0},
                                           DigitsCase{-1234.5, "1234500000000", 4},
                                           DigitsCase{999999999999.96, "1000000000000", 13},
                                           DigitsCase{1e300, "1000000000000", 301},
                                           DigitsCase{5e-324, "4940656458412", -323}),
                         [](const auto& info) { return testing::nameOfNumber(info.param.x); });

}  // namespace
}  // namespace zantor
