// The licence viewer's text: the resource's bytes, all of them and no more.
#include "frontends/gtk/licence_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "pictures/resource_ids.h"

namespace zantor::gtk {
namespace {

std::string convert(const std::string& bytes) {
    return licenceTextAsUtf8(
        ResourceBytes{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

TEST(LicenceText, AsciiWithCrLfIsKeptByteForByte) {
    const std::string text = "PC Zantor licence\r\n\r\n1. Use it.\r\nLast line without end";
    EXPECT_EQ(convert(text), text);
}

TEST(LicenceText, SingleByteCharactersBecomeTheirUtf8) {
    EXPECT_EQ(convert("\xE9t\xE9"), "\xC3\xA9t\xC3\xA9");  // é
    EXPECT_EQ(convert("\x80 5"), "\xE2\x82\xAC 5");        // the euro sign
    EXPECT_EQ(convert("a\x81z"), "a\xEF\xBF\xBDz");        // unassigned byte
    EXPECT_EQ(convert(std::string("a\0b", 3)),
              "a\xEF\xBF\xBD"
              "b");  // nothing cut short
}

TEST(LicenceText, NothingWithoutBytes) {
    EXPECT_EQ(licenceTextAsUtf8(ResourceBytes{}), "");
}

TEST(LicenceText, TheBuiltInLicenceArrivesWhole) {
    const ResourceBytes bytes = embeddedResources().find(IDR_LICENCE, ResourceKind::Text);
    if (!bytes) GTEST_SKIP() << "no licence text built in";
    const std::string original(reinterpret_cast<const char*>(bytes.data), bytes.size);
    const std::string shown = licenceTextAsUtf8(bytes);
    // The licence is plain ASCII, so what the viewer gets must be the very same bytes.
    ASSERT_TRUE(std::all_of(original.begin(), original.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    EXPECT_EQ(shown, original);
}

}  // namespace
}  // namespace zantor::gtk
