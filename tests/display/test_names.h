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
    struct Spelling {
        char c;
        const char* word;
    };
    static constexpr Spelling kWords[] = {{'-', "Minus"}, {'+', "Plus"}, {'.', "Point"},
                                          {',', "Comma"}, {'<', "Back"}, {' ', "_"}};
    static constexpr char kHex[] = "0123456789ABCDEF";
    if (text.empty()) return "Empty";
    std::string name;
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            name += c;
            continue;
        }
        const Spelling* spelling = nullptr;
        for (const Spelling& s : kWords) {
            if (s.c == c) spelling = &s;
        }
        if (spelling != nullptr) {
            name += spelling->word;
        } else {
            const auto code = static_cast<unsigned char>(c);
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
