// What a screen reader calls each key: every label in words, the PC keys as its description.
#include "frontends/common/key_accessible_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/key_names.h"

namespace zantor {
namespace {

// Words a speech synthesizer and a braille line read as they are: letters, digits, spaces,
// and the slash and comma of "P/YR" and the list.
bool plainWords(const std::string& text) {
    for (const char c : text) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == ' ' || c == '/' || c == ',';
        if (!ok) return false;
    }
    return !text.empty();
}

TEST(KeyAccessibleNames, EveryKeyHasItsOwnNameInWords) {
    std::set<std::string> names;
    for (KeyCode code = 0; code < kKeyCount; ++code) {
        const std::string name = keyAccessibleName(code);
        EXPECT_TRUE(plainWords(name)) << "key " << code << ": " << name;
        EXPECT_TRUE(names.insert(name).second) << "two keys named " << name;
    }
    EXPECT_EQ(keyAccessibleName(-1), "");
    EXPECT_EQ(keyAccessibleName(kKeyCount), "");
}

// Every label on the face is spoken, in words a reader can say, on its own key's name.
TEST(KeyAccessibleNames, EveryLabelIsInItsKeysName) {
    for (const KeyName& label : keyNames()) {
        if (label.aliasOf != nullptr) continue;
        const std::string words(labelWords(label.name));
        EXPECT_TRUE(plainWords(words) && words.find(',') == std::string::npos)
            << label.name << " → " << words;
        const std::string name = keyAccessibleName(label.stroke.code);
        if (label.stroke.code == key::kOrange || label.stroke.code == key::kPurple) continue;
        const char* colour = label.stroke.shift == ShiftState::kOrange   ? "orange "
                             : label.stroke.shift == ShiftState::kPurple ? "purple "
                                                                         : "";
        EXPECT_NE(name.find(colour + words), std::string::npos) << label.name << " in " << name;
    }
}

TEST(KeyAccessibleNames, NamesTheLabelsInTheirOrder) {
    EXPECT_EQ(keyAccessibleName(key::kPMT), "PMT, orange P/YR");
    EXPECT_EQ(keyAccessibleName(key::k7), "7, orange x bar and y bar, purple sum of x squared");
    EXPECT_EQ(keyAccessibleName(key::kMultiply), "times, orange y to the x");
    EXPECT_EQ(keyAccessibleName(key::kON), "ON, orange OFF");
    EXPECT_EQ(keyAccessibleName(key::kOrange), "orange shift");
    EXPECT_EQ(keyAccessibleName(key::kPurple), "purple shift");
    EXPECT_EQ(keyAccessibleName(key::kDivide), "divide, orange 1 over x");
}

TEST(KeyAccessibleNames, PcKeysNameEachLabelInWords) {
    EXPECT_EQ(keyPcKeysText(key::kPMT), "PC keys: PMT: P; P/YR: Shift+P");
    const std::string seven = keyPcKeysText(key::k7);
    EXPECT_EQ(seven.rfind("PC keys: 7: 7", 0), 0u) << seven;
    EXPECT_NE(seven.find("; x bar and y bar: "), std::string::npos) << seven;
    EXPECT_NE(seven.find("; sum of x squared: "), std::string::npos) << seven;
    EXPECT_NE(keyPcKeysText(key::kOrange).find("orange shift: "), std::string::npos);
    for (KeyCode code = 0; code < kKeyCount; ++code) {
        EXPECT_EQ(keyPcKeysText(code).rfind("PC keys: ", 0), 0u) << "key " << code;
    }
    EXPECT_EQ(keyPcKeysText(kKeyCount), "");
}

}  // namespace
}  // namespace zantor
