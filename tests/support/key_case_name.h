#pragma once
// Readable names for the rows of a key-sequence table: the row's number, then its keys spelt
// in the letters, digits and underscores a test name may hold, so that ctest lists
// "Points/StatKeys.ShowTheExpectedScreen/03_2_INPUT_3_Splus_5_Splus".
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

#include "support/key_case.h"

namespace zantor {

// Whole keys whose label is nothing but signs.
struct KeySpelling {
    std::string_view key;
    std::string_view spelt;
};
inline constexpr KeySpelling kWholeKeys[] = {
    {"+/-", "chs"}, {"=", "eq"},    {"+", "plus"}, {"-", "minus"}, {"×", "times"},
    {"*", "times"}, {"÷", "div"},   {"/", "div"},  {".", "point"}, {"%", "pct"},
    {"(", "open"},  {")", "close"}, {"←", "back"}, {"<-", "back"}, {"->M", "toM"},
};

// Signs and letters beyond ASCII inside a label (Σ+, x̄,ȳ, NOM%, 1.5).
inline constexpr KeySpelling kPieces[] = {
    {"Σ", "Sum"},      {"σ", "sigma"},    {"×", "times"}, {"÷", "div"},   {"←", "back"},
    {"→", "to"},       {"²", "2"},        {"√", "sqrt"},  {"ŷ", "yhat"},  {"ȳ", "ybar"},
    {"\u0302", "hat"}, {"\u0304", "bar"}, {"+", "plus"},  {"-", "minus"}, {"%", "pct"},
    {"#", "key"},      {".", "p"},
};

inline void spellKey(std::string_view key, std::string& out) {
    for (const KeySpelling& whole : kWholeKeys) {
        if (key == whole.key) {
            out += whole.spelt;
            return;
        }
    }
    for (std::size_t at = 0; at < key.size();) {
        const unsigned char c = static_cast<unsigned char>(key[at]);
        if (std::isalnum(c)) {
            out += static_cast<char>(c);
            ++at;
            continue;
        }
        bool known = false;
        for (const KeySpelling& piece : kPieces) {
            if (key.substr(at).starts_with(piece.key)) {
                out += piece.spelt;
                at += piece.key.size();
                known = true;
                break;
            }
        }
        if (known) continue;
        // Any other sign (the slash of I/YR, the comma of x̄,ȳ) parts the label's words.
        out += '_';
        ++at;
    }
}

// A key sequence spelt as above, the keys parted by underscores: "3 S+ 4 S+" is 3_Splus_4_Splus.
inline std::string keySequenceName(std::string_view keys) {
    std::string name;
    while (!keys.empty()) {
        const std::size_t end = keys.find(' ');
        const std::string_view key = keys.substr(0, end);
        if (!key.empty()) {
            name += '_';
            spellKey(key, name);
        }
        if (end == std::string_view::npos) break;
        keys.remove_prefix(end + 1);
    }
    std::string tidy;
    for (const char c : name) {
        if (c == '_' && (tidy.empty() || tidy.back() == '_')) continue;
        tidy += c;
    }
    while (!tidy.empty() && tidy.back() == '_') tidy.pop_back();
    return tidy;
}

// The row's number, then its keys: the name of row `index` of any table of key sequences.
inline std::string keyRowName(std::size_t index, std::string_view keys) {
    std::string name = index < 10 ? "0" : "";
    name += std::to_string(index);
    const std::string spelt = keySequenceName(keys);
    if (!spelt.empty()) name += "_" + spelt;
    // A long sequence keeps its start and the keys it ends with, which tell rows apart.
    constexpr std::size_t kLongest = 110;
    if (name.size() > kLongest) name = name.substr(0, 55) + "__" + name.substr(name.size() - 53);
    return name;
}

inline std::string keyCaseName(const ::testing::TestParamInfo<KeyCase>& info) {
    return keyRowName(info.index, info.param.keys);
}

}  // namespace zantor
