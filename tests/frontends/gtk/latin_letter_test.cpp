// Letters on a layout without Latin letters: the same key's letter on the Latin layout.
#include <gtest/gtest.h>

#include <vector>

#include "display/test_names.h"
#include "frontends/gtk/pc_keys.h"

namespace zantor::gtk {
namespace {

// One key's entries as X lists them for a Latin layout in group 0 and a Cyrillic one in
// group 1: the N key (n, N, т, Т) and the 1 key (1, !, 1, !).
struct Entry {
    guint keyval;
    gint group;
    gint level;
};
const std::vector<Entry> kNKey = {
    {GDK_KEY_n, 0, 0}, {GDK_KEY_N, 0, 1}, {GDK_KEY_Cyrillic_te, 1, 0}, {GDK_KEY_Cyrillic_TE, 1, 1}};
const std::vector<Entry> kOneKey = {
    {GDK_KEY_1, 0, 0}, {GDK_KEY_exclam, 0, 1}, {GDK_KEY_1, 1, 0}, {GDK_KEY_exclam, 1, 1}};
// A key with only the Cyrillic layout loaded.
const std::vector<Entry> kCyrillicOnly = {{GDK_KEY_Cyrillic_te, 0, 0}, {GDK_KEY_Cyrillic_TE, 0, 1}};

struct LatinCase {
    const char* what;
    const std::vector<Entry>* key;
    guint typed;
    guint latin;
};

class LatinLetter : public ::testing::TestWithParam<LatinCase> {};

TEST_P(LatinLetter, IsTheLatinLayoutsLetterAtTheSameLevel) {
    const LatinCase& c = GetParam();
    std::vector<GdkKeymapKey> entries;
    std::vector<guint> keyvals;
    for (const Entry& e : *c.key) {
        entries.push_back(GdkKeymapKey{0, e.group, e.level});
        keyvals.push_back(e.keyval);
    }
    EXPECT_EQ(
        latinLetterOf(c.typed, entries.data(), keyvals.data(), static_cast<int>(entries.size())),
        c.latin)
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LatinLetter,
    ::testing::Values(LatinCase{"Cyrillic te reads as n", &kNKey, GDK_KEY_Cyrillic_te, GDK_KEY_n},
                      LatinCase{"Shift with it reads as N", &kNKey, GDK_KEY_Cyrillic_TE, GDK_KEY_N},
                      // A Latin letter is read as it is: no second lookup.
                      LatinCase{"n itself needs none", &kNKey, GDK_KEY_n, 0},
                      LatinCase{"a digit is no letter", &kOneKey, GDK_KEY_1, 0},
                      LatinCase{"no Latin layout loaded", &kCyrillicOnly, GDK_KEY_Cyrillic_te, 0},
                      LatinCase{"a keyval not on the key", &kNKey, GDK_KEY_Cyrillic_a, 0}),
    [](const ::testing::TestParamInfo<LatinCase>& info) {
        return ::zantor::testing::nameOfText(info.param.what);
    });

}  // namespace
}  // namespace zantor::gtk
