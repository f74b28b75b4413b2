// A number of at most twelve digits, keyed in, recalled, or the sum or product of such numbers,
// shows at every DISP that keeps its decimals exactly its own digits with zeros after them:
// never a digit of the double's binary expansion past the ones the double holds.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "display_fixture.h"
#include "test_names.h"

namespace zantor::testing {
namespace {

// A number as the user keys it, or as its digits are known exactly.
struct Decimal {
    bool negative = false;
    std::string integer;   // "0" below 1, otherwise no leading zero
    std::string decimals;  // at most 9, the most DISP shows

    std::string text() const {
        return (negative ? "-" : "") + integer + (decimals.empty() ? "" : "." + decimals);
    }
    // The keys that enter it; +/- during the entry negates the number keyed.
    std::string keys() const {
        return integer + (decimals.empty() ? "" : "." + decimals) + (negative ? "s" : "");
    }
};

// The decimal mantissa / 10^scale; mantissa > 0.
Decimal decimalOf(bool negative, int64_t mantissa, int scale) {
    std::string digits = std::to_string(mantissa);
    if (static_cast<int>(digits.size()) <= scale) digits.insert(0, scale + 1 - digits.size(), '0');
    const size_t integerLength = digits.size() - scale;
    return Decimal{negative, digits.substr(0, integerLength), digits.substr(integerLength)};
}

// What the cells show for it at DISP `digits` (at least as many as it has decimals): the
// integer digits grouped in threes, then the decimals padded with zeros, all cut to twelve.
std::string expectedLine(const Decimal& d, int digits) {
    std::string decimals = d.decimals;
    decimals.resize(digits, '0');
    decimals.resize(std::min(decimals.size(), 12 - d.integer.size()));
    std::string line(1, d.negative ? '-' : ' ');
    for (size_t i = 0; i < d.integer.size(); ++i) {
        if (i > 0 && (d.integer.size() - i) % 3 == 0) line += ',';
        line += d.integer[i];
    }
    if (digits > 0) line += "." + decimals;
    return line;
}

class KeyedDigitsTest : public DisplayTest {
  protected:
    std::mt19937_64 random{20261224};

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    int64_t uniform64(int64_t low, int64_t high) {
        return std::uniform_int_distribution<int64_t>(low, high)(random);
    }

    // One to eleven digits before the point, one to twelve significant digits, any sign.
    Decimal randomKeyed() {
        Decimal d;
        d.negative = uniform(0, 1) == 1;
        const int integerLength = uniform(1, 11);
        const int decimalCount = uniform(0, std::min(9, 12 - integerLength));
        d.integer += static_cast<char>('1' + uniform(0, 8));
        while (static_cast<int>(d.integer.size()) < integerLength) d.integer += digit();
        while (static_cast<int>(d.decimals.size()) < decimalCount) d.decimals += digit();
        return d;
    }

    char digit() { return static_cast<char>('0' + uniform(0, 9)); }

    double keyedValue(const Decimal& d) {
        keys(d.keys());
        return display.readValue(false);
    }

    // Records a showing whose line is not d's own digits, so the test reports how many
    // there were and the first few.
    void check(const char* how, const Decimal& d, int digits) {
        ++showings;
        const std::string expected = expectedLine(d, digits);
        if (line() == expected) return;
        if (wrong.size() < 10) {
            wrong.push_back(std::string(how) + " " + d.text() + " DISP " + std::to_string(digits) +
                            " shows \"" + line() + "\", not \"" + expected + "\"");
        }
        ++wrongCount;
    }

    // Shows x at each DISP that keeps all of d's decimals.
    void expectShownAsKeyed(const Decimal& d, double x, const char* how) {
        for (int digits = static_cast<int>(d.decimals.size()); digits <= 9; ++digits) {
            display.digits = digits;
            display.showValue(x);
            check(how, d, digits);
        }
    }

    void expectNoneWrong() {
        std::string examples;
        for (const std::string& w : wrong) examples += "\n  " + w;
        EXPECT_EQ(wrongCount, 0) << " of " << showings << " showings:" << examples;
    }

    int showings = 0;
    int wrongCount = 0;
    std::vector<std::string> wrong;
};

TEST_F(KeyedDigitsTest, KeyedNumbersShowTheirOwnDigitsAtEveryDisp) {
    for (int n = 0; n < 4000; ++n) {
        const Decimal d = randomKeyed();
        // DISP during the entry reads the cells; each DISP after it shows the kept value.
        for (int digits = static_cast<int>(d.decimals.size()); digits <= 9; ++digits) {
            keys(d.keys());
            display.setDigits(digits);
            check("keyed", d, digits);
        }
        expectShownAsKeyed(d, display.value, "reshown");
    }
    expectNoneWrong();
}

// STO keeps the double the entry gave and RCL shows that double again, after other numbers.
TEST_F(KeyedDigitsTest, RecalledNumbersShowTheirOwnDigits) {
    for (int n = 0; n < 2000; ++n) {
        const Decimal d = randomKeyed();
        const double stored = keyedValue(d);
        display.showValue(stored);
        display.showValue(2.0 / 3.0);
        expectShownAsKeyed(d, stored, "recalled");
    }
    expectNoneWrong();
}

// Sums and products of numbers of the same sign carry only the rounding of each operation:
// a result whose exact value has at most twelve digits shows exactly those.
TEST_F(KeyedDigitsTest, ResultsExactInDecimalShowTheirDigits) {
    for (int n = 0; n < 2000; ++n) {
        const bool negative = uniform(0, 1) == 1;
        const int scale = uniform(0, 9);
        const int64_t limit = static_cast<int64_t>(1e12) - 1;
        const int64_t sum = uniform64(2, limit);
        const int64_t part = uniform64(1, sum - 1);
        const double a = keyedValue(decimalOf(negative, part, scale));
        const double b = keyedValue(decimalOf(negative, sum - part, scale));
        expectShownAsKeyed(decimalOf(negative, sum, scale), a + b, "sum");

        // Factors of one to six digits whose product has at most twelve.
        const int64_t left = uniform64(1, 999999);
        const int64_t right = uniform64(1, limit / left);
        const int leftScale = uniform(0, scale);
        const double c = keyedValue(decimalOf(false, left, leftScale));
        const double e = keyedValue(decimalOf(negative, right, scale - leftScale));
        expectShownAsKeyed(decimalOf(negative, left * right, scale), c * e, "product");
    }
    expectNoneWrong();
}

// d rounded to `digits` decimals as its text rounds: half away from zero.
Decimal roundedText(const Decimal& d, int digits) {
    const int scale = static_cast<int>(d.decimals.size());
    if (digits >= scale) return d;
    int64_t step = 1;
    for (int i = digits; i < scale; ++i) step *= 10;
    const int64_t mantissa = std::stoll(d.integer + d.decimals);
    const int64_t kept = mantissa / step + (2 * (mantissa % step) >= step ? 1 : 0);
    return decimalOf(d.negative, kept, digits);
}

// A keyed number shows at every DISP as its keyed text rounds there, half away from zero,
// whichever side of a half the double lies on (4.145 is held as 4.14499999999999957...);
// half of them end in a 5, an exact half one place to its left. RND, which reads the shown
// digits back, keeps that rounded number.
TEST_F(KeyedDigitsTest, KeyedNumbersRoundAsTheirTextAtEveryDisp) {
    int wrongRounding = 0;
    for (int n = 0; n < 3000; ++n) {
        Decimal d = randomKeyed();
        if (!d.decimals.empty() && uniform(0, 1) == 1) d.decimals.back() = '5';
        for (int digits = 0; digits <= 9; ++digits) {
            const Decimal rounded = roundedText(d, digits);
            keys(d.keys());
            display.setDigits(digits);
            check("keyed", rounded, digits);
            display.showValue(display.readValue(true));
            if (display.value != std::stod(rounded.text())) ++wrongRounding;
        }
    }
    EXPECT_EQ(wrongRounding, 0);
    expectNoneWrong();
}

struct KeyedCase {
    const char* keys;
    int digits;
    const char* line;
};

class KeyedCaseTest : public DisplayTest, public ::testing::WithParamInterface<KeyedCase> {};

TEST_P(KeyedCaseTest, ShowsTheKeyedDigits) {
    keys(GetParam().keys);
    display.setDigits(GetParam().digits);
    EXPECT_EQ(line(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, KeyedCaseTest,
    ::testing::Values(
        // Past fifteen digits the double's expansion runs 7718910659.8999996...
        KeyedCase{"7718910659.9", 7, " 7,718,910,659.90"},
        KeyedCase{"65085166985.1", 6, " 65,085,166,985.1"},
        KeyedCase{"86588751.0299", 9, " 86,588,751.0299"},
        KeyedCase{"1705258713.6s", 8, "-1,705,258,713.60"},
        KeyedCase{"12345678901.9", 9, " 12,345,678,901.9"}),
    [](const auto& info) {
        return nameOfText(info.param.keys) + "_Disp" + std::to_string(info.param.digits);
    });

TEST_F(DisplayTest, ResultsExactInDecimalShowTheirDigitsAtNineDecimals) {
    EXPECT_EQ(shown(0.1 + 0.2, 9), " 0.300000000");
    // 5000000000.2999992... and 3300000003.2999997...
    EXPECT_EQ(shown(2500000000.1 + 2500000000.2, 9), " 5,000,000,000.30");
    EXPECT_EQ(shown(3.3 * 1000000001.0, 9), " 3,300,000,003.30");
}

}  // namespace
}  // namespace zantor::testing
