#pragma once
// Readable names for value-parameterised cases: GoogleTest allows letters, digits and
// underscores only, so anything else (a space, a letter outside ASCII) becomes one
// underscore, and in key sequences the symbols on the keys are spelt out ("6 * 7 =" is
// 6_times_7_eq). The case's index ends the name, which keeps it unique where two texts spell
// the same; a long text is cut.
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace zantor::testing {

enum class Symbols { kSeparate, kSpell };

inline std::string testName(std::string_view text, size_t index,
                            Symbols symbols = Symbols::kSeparate) {
    constexpr size_t kLongest = 48;
    struct Word {
        char symbol;
        const char* word;
    };
    static constexpr Word kWords[] = {{'+', "plus"},  {'-', "minus"}, {'*', "times"}, {'/', "over"},
                                      {'=', "eq"},    {'.', "point"}, {'%', "pct"},   {'#', "code"},
                                      {'<', "lt"},    {'>', "gt"},    {'^', "pow"},   {'(', "open"},
                                      {')', "close"}, {',', "comma"}};
    std::string name;
    auto separate = [&name] {
        if (!name.empty() && name.back() != '_') name += '_';
    };
    for (const char c : text) {
        if (name.size() >= kLongest) break;
        if (std::isalnum(static_cast<unsigned char>(c)) != 0 &&
            static_cast<unsigned char>(c) < 0x80) {
            name += c;
            continue;
        }
        const char* word = nullptr;
        for (const Word& w : kWords) {
            if (symbols == Symbols::kSpell && w.symbol == c) word = w.word;
        }
        separate();
        if (word != nullptr) {
            name += word;
            name += '_';
        }
    }
    separate();
    return name + std::to_string(index);
}

inline std::string keysTestName(std::string_view keys, size_t index) {
    return testName(keys, index, Symbols::kSpell);
}

}  // namespace zantor::testing
