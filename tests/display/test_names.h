#pragma once
// Names for value-parameterised cases. GoogleTest takes only letters, digits and underscores,
// and without a name it lists a case by the bytes of its parameter.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace zantor::testing {

// The text spelt in name characters: "-1.5E+3" gives Minus1Point5EPlus3, a blank an
// underscore, any other character its hexadecimal code ("x5F").
inline std::string nameOfText(std::string_view text) {
    if (text.empty()) return "Empty";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string name;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            name += c;
        } else if (c == '-') {
            name += "Minus";
        } else if (c == '+') {
            name += "Plus";
        } else if (c == '.') {
            name += "Point";
        } else if (c == ',') {
            name += "Comma";
        } else if (c == '<') {
            name += "Back";
        } else if (c == ' ') {
            name += '_';
        } else {
            name += 'x';
            name += kHex[code >> 4];
            name += kHex[code & 15];
        }
    }
    return name;
}

// x in the fewest of 15 to 17 significant digits that read back as x: 0.1, 1e-11,
// 0.6666666666666666.
inline std::string nameOfNumber(double x) {
    char text[32];
    for (int precision = 15; precision <= 17; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, x);
        if (std::strtod(text, nullptr) == x) break;
    }
    return nameOfText(text);
}

}  // namespace zantor::testing
