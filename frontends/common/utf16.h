#pragma once
// UTF-16 as it comes one unit at a time (a Win32 window's WM_CHAR): a character past the first
// plane arrives as two surrogates, the high one first.
namespace zantor {

class Utf16Reader {
  public:
    // The character `unit` completes, or 0: for a high surrogate, which waits for its partner,
    // and for a low one without it.
    constexpr char32_t take(char16_t unit) {
        const char16_t high = high_;
        high_ = 0;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            high_ = unit;
            return 0;
        }
        if (unit < 0xDC00 || unit > 0xDFFF) return unit;
        if (high == 0) return 0;
        return 0x10000 + ((char32_t{high} - 0xD800) << 10) + (char32_t{unit} - 0xDC00);
    }

  private:
    char16_t high_ = 0;
};

}  // namespace zantor
