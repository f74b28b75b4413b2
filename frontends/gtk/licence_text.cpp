#include "frontends/gtk/licence_text.h"

#include <array>
#include <cstdint>

namespace zantor::gtk {

namespace {

// Windows-1252's 0x80..0x9F as Unicode; 0 marks the five unassigned bytes, shown as U+FFFD.
constexpr std::array<uint16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void appendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::string licenceTextAsUtf8(ResourceBytes bytes) {
    std::string out;
    if (bytes.data == nullptr) return out;
    out.reserve(bytes.size + bytes.size / 8);
    for (size_t i = 0; i < bytes.size; ++i) {
        const uint8_t byte = bytes.data[i];
        uint32_t code = byte;
        // A zero byte would end the text early in every C string API that follows.
        if (byte == 0) {
            code = 0xFFFD;
        } else if (byte >= 0x80 && byte < 0xA0) {
            code = kHighControls[byte - 0x80] != 0 ? kHighControls[byte - 0x80] : 0xFFFD;
        }
        appendUtf8(out, code);
    }
    return out;
}

}  // namespace zantor::gtk
