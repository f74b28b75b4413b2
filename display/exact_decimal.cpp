#include "display/exact_decimal.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "display/round_decimals.h"

namespace zantor::exact_decimal {
namespace {

// The exact digits of a double: at most 767 significant ones. A text read in keeps its first
// 800 and only whether any digit after them is not zero: a double, and a point halfway between
// two, has at most 768 significant digits, so no such point lies strictly between those 800
// and the full text. Halving that to the range of a double's significand adds a digit a bit,
// so 800 digits grow to at most about 1,600 on the way.
constexpr int kKeptInputDigits = 800;
constexpr int kCapacity = 2100;
// A shift by up to 60 bits at once: 10 × 2^60 + 9 still fits in 64 bits, and 2^60 < 10^19,
// so a shift left adds at most 19 digits in front.
constexpr int kLargestShift = 60;
constexpr int kShiftRoom = 19;

// The value 0.d[0]d[1]...d[count-1] × 10^point, no zero at either end (count 0 is zero).
struct Digits {
    std::uint8_t d[kCapacity];
    int count = 0;
    int point = 0;

    int at(long long i) const { return i >= 0 && i < count ? d[i] : 0; }

    void trim() {
        while (count > 0 && d[count - 1] == 0) --count;
        if (count == 0) point = 0;
    }

    void assign(std::uint64_t v) {
        count = 0;
        while (v != 0) {
            d[count++] = static_cast<std::uint8_t>(v % 10);
            v /= 10;
        }
        std::reverse(d, d + count);
        point = count;
        trim();
    }

    // × 2^k, 0 < k ≤ kLargestShift. The digits are written kShiftRoom places further on, from
    // the last, so no digit is overwritten before it is read; then moved back to the front.
    void shiftLeft(int k) {
        if (count == 0 || count + kShiftRoom > kCapacity) return;
        std::uint64_t carry = 0;
        int w = count + kShiftRoom;
        for (int r = count - 1; r >= 0; --r) {
            const std::uint64_t n = (static_cast<std::uint64_t>(d[r]) << k) + carry;
            d[--w] = static_cast<std::uint8_t>(n % 10);
            carry = n / 10;
        }
        while (carry != 0) {
            d[--w] = static_cast<std::uint8_t>(carry % 10);
            carry /= 10;
        }
        const int grown = count + kShiftRoom - w;
        point += grown - count;
        count = grown;
        std::memmove(d, d + w, static_cast<size_t>(count));
        trim();
    }

    // ÷ 2^k, 0 < k ≤ kLargestShift, by long division from the first digit: the quotient's
    // digits never overtake the ones still to be read.
    void shiftRight(int k) {
        if (count == 0) return;
        std::uint64_t n = 0;
        int r = 0;
        while ((n >> k) == 0) n = n * 10 + static_cast<std::uint64_t>(at(r++));
        point -= r - 1;
        const std::uint64_t mask = (std::uint64_t{1} << k) - 1;
        int w = 0;
        for (; r < count; ++r) {
            d[w++] = static_cast<std::uint8_t>(n >> k);
            n = (n & mask) * 10 + d[r];
        }
        while (n != 0 && w < kCapacity) {
            d[w++] = static_cast<std::uint8_t>(n >> k);
            n = (n & mask) * 10;
        }
        count = w;
        trim();
    }

    void shift(int binaryExponent) {
        while (binaryExponent > 0) {
            const int k = std::min(binaryExponent, kLargestShift);
            shiftLeft(k);
            binaryExponent -= k;
        }
        while (binaryExponent < 0) {
            const int k = std::min(-binaryExponent, kLargestShift);
            shiftRight(k);
            binaryExponent += k;
        }
    }

    // Keeps the digits before index n, rounded to nearest, ties to even.
    void roundAt(long long n) {
        if (n >= count) return;
        if (n < 0) {
            count = 0;
            trim();
            return;
        }
        const int i = static_cast<int>(n);
        const bool up = d[i] > 5 || (d[i] == 5 && (i + 1 < count || (i > 0 && d[i - 1] % 2 == 1)));
        count = i;
        if (!up) {
            trim();
            return;
        }
        int last = i - 1;
        while (last >= 0 && d[last] == 9) --last;
        if (last < 0) {
            d[0] = 1;
            count = 1;
            ++point;
        } else {
            ++d[last];
            count = last + 1;
        }
    }
};

struct Bits {
    bool negative;
    int biased;
    std::uint64_t fraction;
};

Bits bitsOf(double x) {
    std::uint64_t u = 0;
    std::memcpy(&u, &x, sizeof u);
    return {(u >> 63) != 0, static_cast<int>((u >> 52) & 0x7ff),
            u & ((std::uint64_t{1} << 52) - 1)};
}

// The exact digits of |x|, x finite.
void load(Digits& a, const Bits& b) {
    std::uint64_t m = b.biased == 0 ? b.fraction : b.fraction | std::uint64_t{1} << 52;
    int e = b.biased == 0 ? -1074 : b.biased - 1075;
    if (m == 0) {
        a.count = 0;
        a.point = 0;
        return;
    }
    // Fewer halvings for the same value.
    while (e < 0 && (m & 1) == 0) m >>= 1, ++e;
    a.assign(m);
    a.shift(e);
}

// The text, or nothing when it does not fit.
class Writer {
  public:
    Writer(char* out, size_t capacity) : out_(out), capacity_(capacity) {}
    void put(char c) {
        if (length_ + 1 < capacity_)
            out_[length_++] = c;
        else
            fits_ = false;
    }
    void put(const char* text) {
        while (*text != '\0') put(*text++);
    }
    void digit(int d) { put(static_cast<char>('0' + d)); }
    void exponent(int e) {
        put('e');
        put(e < 0 ? '-' : '+');
        const int magnitude = e < 0 ? -e : e;
        char reversed[8];
        int n = 0;
        for (int v = magnitude; v != 0 || n < 2; v /= 10)
            reversed[n++] = static_cast<char>('0' + v % 10);
        while (n > 0) put(reversed[--n]);
    }
    void fail() { fits_ = false; }
    size_t finish() {
        if (capacity_ == 0) return 0;
        if (!fits_) {
            out_[0] = '\0';
            return 0;
        }
        out_[length_] = '\0';
        return length_;
    }

  private:
    char* out_;
    size_t capacity_;
    size_t length_ = 0;
    bool fits_ = true;
};

// Writes the sign, and for infinity and NaN the whole text as printf does; true when done.
bool special(Writer& w, const Bits& b) {
    if (b.negative) w.put('-');
    if (b.biased != 0x7ff) return false;
    w.put(b.fraction == 0 ? "inf" : "nan");
    return true;
}

// More digits after the point than any double's expansion has are all zeros there: no
// rounding happens past them. (A text that long does not fit anyway.)
long long roundingIndex(const Digits& a, int decimals) {
    return static_cast<long long>(a.point) + std::min(decimals, 2 * kCapacity);
}

// The exact digits of x for a text with `decimals` after the point (6 when negative), or
// false once the text is done: infinity and NaN written whole, or more decimals than
// the buffer holds refused.
bool expanded(Writer& w, double x, int& decimals, size_t capacity, Digits& a) {
    if (decimals < 0) decimals = 6;
    const Bits b = bitsOf(x);
    if (special(w, b)) return false;
    if (static_cast<size_t>(decimals) >= capacity) {
        w.fail();
        return false;
    }
    load(a, b);
    return true;
}

}  // namespace

size_t formatFixed(double x, int decimals, char* out, size_t capacity) {
    Writer w(out, capacity);
    Digits a;
    if (!expanded(w, x, decimals, capacity, a)) return w.finish();
    a.roundAt(roundingIndex(a, decimals));
    if (a.point <= 0) w.digit(0);
    for (int i = 0; i < a.point; ++i) w.digit(a.at(i));
    if (decimals > 0) w.put('.');
    for (int i = 0; i < decimals; ++i) w.digit(a.at(static_cast<long long>(a.point) + i));
    return w.finish();
}

size_t formatExponent(double x, int decimals, char* out, size_t capacity) {
    Writer w(out, capacity);
    Digits a;
    if (!expanded(w, x, decimals, capacity, a)) return w.finish();
    a.roundAt(std::min(decimals, 2 * kCapacity) + 1);
    w.digit(a.at(0));
    if (decimals > 0) w.put('.');
    for (int i = 1; i <= decimals; ++i) w.digit(a.at(i));
    w.exponent(a.count == 0 ? 0 : a.point - 1);
    return w.finish();
}

size_t formatGeneral(double x, int precision, char* out, size_t capacity) {
    Writer w(out, capacity);
    if (precision < 0) precision = 6;
    if (precision == 0) precision = 1;
    const Bits b = bitsOf(x);
    if (special(w, b)) return w.finish();
    Digits a;
    load(a, b);
    a.roundAt(std::min(precision, 2 * kCapacity));
    // The exponent "%e" would show decides the form; either way no zero ends the fraction.
    const int exponent = a.count == 0 ? 0 : a.point - 1;
    if (exponent < -4 || exponent >= precision) {
        w.digit(a.at(0));
        if (a.count > 1) w.put('.');
        for (int i = 1; i < a.count; ++i) w.digit(a.d[i]);
        w.exponent(exponent);
        return w.finish();
    }
    if (a.point <= 0) w.digit(0);
    for (int i = 0; i < a.point; ++i) w.digit(a.at(i));
    if (a.count > a.point) w.put('.');
    for (long long i = a.point; i < a.count; ++i) w.digit(a.at(i));
    return w.finish();
}

size_t parse(const char* text, size_t length, double& x) {
    x = 0;
    size_t i = 0;
    bool negative = false;
    if (i < length && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';

    Digits a;
    bool sticky = false;  // a digit past the kept ones is not zero
    long long point = 0;
    size_t mantissaDigits = 0;
    auto take = [&](char c, bool beforePoint) {
        ++mantissaDigits;
        const auto digit = static_cast<std::uint8_t>(c - '0');
        if (a.count == 0 && digit == 0) {
            if (!beforePoint) --point;
            return;
        }
        if (beforePoint) ++point;
        if (a.count < kKeptInputDigits)
            a.d[a.count++] = digit;
        else if (digit != 0)
            sticky = true;
    };
    auto isDigit = [&](size_t j) { return j < length && text[j] >= '0' && text[j] <= '9'; };
    for (; isDigit(i); ++i) take(text[i], true);
    if (i < length && text[i] == '.') {
        for (++i; isDigit(i); ++i) take(text[i], false);
    }
    if (mantissaDigits == 0) return 0;

    // The exponent saturates far past where every value is zero or infinite.
    constexpr long long kFar = 1'000'000'000'000'000LL;
    long long exponent = 0;
    if (i < length && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        bool exponentNegative = false;
        if (j < length && (text[j] == '-' || text[j] == '+')) exponentNegative = text[j++] == '-';
        if (isDigit(j)) {
            for (; isDigit(j); ++j) exponent = std::min(kFar, exponent * 10 + (text[j] - '0'));
            if (exponentNegative) exponent = -exponent;
            i = j;
        }
    }
    const size_t read = i;
    const double signedZero = negative ? -0.0 : 0.0;
    const double infinity = negative ? -std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::infinity();
    a.trim();
    const long long decimalPoint = point + exponent;
    // Under 10^-325 lies below half the least subnormal, 10^310 and more past the largest double.
    if (a.count == 0 || decimalPoint < -324) {
        x = signedZero;
        return read;
    }
    if (decimalPoint > 310) {
        x = infinity;
        return read;
    }
    a.point = static_cast<int>(decimalPoint);
    // Up to 15 digits are an exact double, and so is 10^k up to 10^22: one product or quotient
    // of the two is rounded once, to the nearest double.
    const long long scale = decimalPoint - a.count;
    if (!sticky && a.count <= 15 && scale > -kExactPowerOfTenCount &&
        scale < kExactPowerOfTenCount) {
        std::uint64_t whole = 0;
        for (int j = 0; j < a.count; ++j) whole = whole * 10 + a.d[j];
        const double power = kExactPowersOfTen[scale < 0 ? -scale : scale];
        const double magnitude =
            scale < 0 ? static_cast<double>(whole) / power : static_cast<double>(whole) * power;
        x = negative ? -magnitude : magnitude;
        return read;
    }

    // a × 2^binary in [0.5, 1): halve by 2^(3 × point) < 10^point while it is 1 or more, then
    // double likewise while below a tenth, and once at a time to past a half.
    int binary = 0;
    while (a.point > 0) {
        const int k = std::min(kLargestShift, 3 * a.point);
        a.shiftRight(k);
        binary += k;
    }
    while (a.point < 0 || a.d[0] < 5) {
        const int k = a.point < 0 ? std::min(kLargestShift, -3 * a.point) : 1;
        a.shiftLeft(k);
        binary -= k;
    }
    if (binary > 1024) {
        x = infinity;
        return read;
    }
    // The significand's bits: 53 for a normal double, fewer below 2^-1022, down to none.
    const int bits = binary >= -1021 ? 53 : binary + 1074;
    if (bits < 0) {
        x = signedZero;
        return read;
    }
    if (bits > 0) a.shiftLeft(bits);
    std::uint64_t whole = 0;
    for (int j = 0; j < a.point; ++j) whole = whole * 10 + static_cast<std::uint64_t>(a.at(j));
    const int first = a.point < 0 ? 0 : a.point;  // the first digit after the point
    if (first < a.count) {
        const int d = a.d[first];
        if (d > 5 || (d == 5 && (first + 1 < a.count || sticky || (whole & 1) != 0))) ++whole;
    }
    std::uint64_t raw = 0;
    if (bits == 53) {
        int biased = binary + 1022;
        if (whole == std::uint64_t{1} << 53) {
            whole >>= 1;
            ++biased;
        }
        if (biased >= 0x7ff) {
            x = infinity;
            return read;
        }
        raw = static_cast<std::uint64_t>(biased) << 52 | (whole & ((std::uint64_t{1} << 52) - 1));
    } else {
        // A subnormal's bits are its significand; one rounded up to 2^52 is the least normal.
        raw = whole;
    }
    if (negative) raw |= std::uint64_t{1} << 63;
    std::memcpy(&x, &raw, sizeof x);
    return read;
}

}  // namespace zantor::exact_decimal
