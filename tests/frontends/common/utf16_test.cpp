// Typed characters one UTF-16 unit at a time, as a Win32 window receives them.
#include "frontends/common/utf16.h"

#include <gtest/gtest.h>

#include <vector>

namespace zantor {
namespace {

// Feeds a list of UTF-16 units through one reader, which must remember a high half from one call
// to the next, and gathers the characters it completes. A zero from take means nothing is complete
// yet and is dropped, so no row here can expect U+0000.
std::vector<char32_t> read(const std::vector<char16_t>& units) {
    Utf16Reader reader;
    std::vector<char32_t> characters;
    for (char16_t unit : units) {
        if (const char32_t c = reader.take(unit); c != 0) characters.push_back(c);
    }
    return characters;
}

TEST(Utf16Reader, GivesEachCharacterOnceComplete) {
    const struct {
        const char* what;
        std::vector<char16_t> units;
        std::vector<char32_t> characters;
    } cases[] = {
        {"ASCII and the first plane", {u'7', u'×', u'т'}, {U'7', U'×', U'т'}},
        {"a surrogate pair", {0xD83D, 0xDE00, u'1'}, {0x1F600, U'1'}},
        {"the last character of all", {0xDBFF, 0xDFFF}, {0x10FFFF}},
        {"a low half alone", {0xDE00, u'2'}, {U'2'}},
        {"a high half followed by no low one", {0xD83D, u'3', 0xDE00}, {U'3'}},
        {"two high halves", {0xD83D, 0xD83D, 0xDE00}, {0x1F600}},
    };
    // The pair 0xD83D, 0xDE00 gives 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
    for (const auto& c : cases) EXPECT_EQ(read(c.units), c.characters) << c.what;
}

}  // namespace
}  // namespace zantor
