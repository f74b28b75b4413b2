#pragma once
// One row of a key-sequence table: the keys a user presses and the screen they then see.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "support/calculator_fixture.h"

namespace zantor {

struct KeyCase {
    std::string keys;
    const char* screen;  // the display line, then the lit annunciators
};

inline void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << '"' << c.keys << '"';
}

// The keys spelt as a GoogleTest name, which takes only letters, digits and underscores: one
// word per key, joined by underscores. "2 + 3 × 4 =" gives 2_Plus_3_Times_4_Equals and
// "x̄,ȳ SWAP" xBarCommayBar_SWAP.
inline std::string keysName(std::string_view keys) {
    struct Spelling {
        std::string_view text;
        const char* word;
    };
    // Whole keys first, then the pieces of a label; the longest pieces come first.
    static constexpr Spelling kKeys[] = {
        {"+", "Plus"},    {"-", "Minus"}, {"*", "Times"}, {"x", "Times"}, {"/", "Divide"},
        {"=", "Equals"},  {".", "Point"}, {"(", "Open"},  {")", "Close"}, {"+/-", "ChangeSign"},
        {"%", "Percent"}, {"<-", "Back"}, {"->M", "ToM"}};
    static constexpr Spelling kPieces[] = {
        {"\u00d7", "Times"}, {"\u00f7", "Divide"}, {"\u2192", "To"},    {"\u2190", "Back"},
        {"\u00b2", "2"},     {"\u221a", "Sqrt"},   {"\u0304", "Bar"},   {"\u0302", "Hat"},
        {"\u0233", "yBar"},  {"\u03a3", "Sigma"},  {"\u03c3", "sigma"}, {"+", "Plus"},
        {"-", "Minus"},      {".", "Point"},       {",", "Comma"},      {"/", "Over"},
        {"%", "Percent"},    {"^", "Pow"},         {"(", "Open"},       {")", "Close"},
        {"!", "Factorial"},  {"#", "Key"},         {"<", "Back"},       {">", "To"}};
    std::string name;
    size_t i = 0;
    while (i < keys.size()) {
        while (i < keys.size() && keys[i] == ' ') ++i;
        const size_t start = i;
        while (i < keys.size() && keys[i] != ' ') ++i;
        const std::string_view key = keys.substr(start, i - start);
        if (key.empty()) break;
        if (!name.empty()) name += '_';
        const Spelling* whole = nullptr;
        for (const Spelling& s : kKeys) {
            if (s.text == key) whole = &s;
        }
        if (whole != nullptr) {
            name += whole->word;
            continue;
        }
        for (size_t j = 0; j < key.size();) {
            const char c = key[j];
            if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
                name += c;
                ++j;
                continue;
            }
            const Spelling* piece = nullptr;
            for (const Spelling& s : kPieces) {
                if (key.substr(j).starts_with(s.text)) {
                    piece = &s;
                    break;
                }
            }
            if (piece == nullptr) {
                name += "Sign";
                ++j;
                continue;
            }
            name += piece->word;
            j += piece->text.size();
        }
    }
    return name.empty() ? "NoKeys" : name;
}

struct KeyCaseName {
    std::string operator()(const ::testing::TestParamInfo<KeyCase>& info) const {
        return keysName(info.param.keys);
    }
};

// Each row runs on a fresh machine; a test file names its own table by deriving from it.
class KeySequence : public CalculatorTest, public ::testing::WithParamInterface<KeyCase> {};

}  // namespace zantor
