/*
 * Takes the sequence length from the lead byte's high bits, then appends six bits from each
 * continuation byte. Callers must pass an i below s.size(), since the lead byte is read unchecked.
 */
#include "frontends/common/utf8.h"

namespace zantor {

char32_t decodeUtf8(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    size_t extra = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        return kInvalidUtf8;
    }
    if (i + extra >= s.size()) return kInvalidUtf8;
    for (size_t k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return kInvalidUtf8;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are no characters.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // The bytes C0 80 decode to 0, below the 0x80 minimum for one extra byte, so they are refused.
    if (c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kInvalidUtf8;
    i += extra + 1;
    return c;
}

}  // namespace zantor
