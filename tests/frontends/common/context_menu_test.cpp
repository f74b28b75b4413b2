// The context menu's table against the menu the Win32 resource script writes (MENU 109's
// first popup): the same items, texts, mnemonics, ids and separators, in the same order.
#include "frontends/common/context_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "pictures/resource_ids.h"

namespace zantor {
namespace {

// A file that cannot be opened gives an empty string, with no error raised here.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Three folders up from this file's own folder. When the build passes a relative __FILE__, the
// path resolves only from the folder that it is relative to.
const std::filesystem::path kRoot = std::filesystem::path(__FILE__).parent_path() / "../../..";

// The ids resource_ids.h defines, by name.
std::map<std::string, int> resourceIds() {
    std::map<std::string, int> ids;
    const std::string header = readFile(kRoot / "pictures/resource_ids.h");
    // Only a define whose value starts with a digit matches, so an include guard adds no entry. A
    // name defined twice keeps its later number.
    const std::regex define(R"re(#define\s+(\w+)\s+(\d+))re");
    for (auto it = std::sregex_iterator(header.begin(), header.end(), define);
         it != std::sregex_iterator(); ++it) {
        ids[(*it)[1]] = std::stoi((*it)[2]);
    }
    return ids;
}

// The items of the first POPUP of `IDM_ZANTOR MENU`, as "text|id" ("-" for a separator).
std::vector<std::string> resourceMenu() {
    const std::string rc = readFile(kRoot / "frontends/win32/zantor.rc");
    const std::map<std::string, int> ids = resourceIds();
    std::vector<std::string> items;
    // Reading starts at the menu's name, so a POPUP of a resource earlier in the script is not
    // taken for this one.
    std::istringstream lines(rc.substr(rc.find("IDM_ZANTOR MENU")));
    std::string line;
    // Counts open BEGIN blocks. The menu's BEGIN gives 1, a POPUP line seen at 1 sets inPopup, and
    // its BEGIN gives 2, where the items stand. A popup nested inside would be 3, and its items
    // are skipped.
    int depth = 0;
    bool inPopup = false;
    const std::regex item(R"re(^\s*MENUITEM\s+"([^"]*)"\s*,\s*(\w+))re");
    const std::regex separator(R"re(^\s*MENUITEM\s+SEPARATOR)re");
    while (std::getline(lines, line)) {
        std::smatch m;
        if (line.find("POPUP") != std::string::npos && depth == 1) inPopup = true;
        if (std::regex_search(line, std::regex(R"re(^\s*BEGIN)re"))) ++depth;
        if (std::regex_search(line, std::regex(R"re(^\s*END)re"))) {
            // The first popup's END brings depth from 2 back to 1 and ends the reading, so later
            // popups add nothing.
            if (--depth <= 1 && inPopup) break;
        }
        if (!inPopup || depth != 2) continue;
        if (std::regex_search(line, separator)) {
            items.push_back("-");
        } else if (std::regex_search(line, m, item)) {
            // An id the header does not define stays as written, so a mismatch shows its name in
            // the failure text.
            const auto id = ids.find(m[2]);
            items.push_back(m[1].str() + "|" +
                            (id != ids.end() ? std::to_string(id->second) : m[2].str()));
        }
    }
    return items;
}

TEST(ContextMenu, IsTheResourceScriptsMenu) {
    std::vector<std::string> table;
    for (const MenuItem& item : contextMenu()) {
        table.push_back(item.text == nullptr
                            ? "-"
                            : markedText(item, '&') + "|" + std::to_string(item.command));
    }
    const std::vector<std::string> rc = resourceMenu();
    // Without this check, an empty table and a script that yielded no items would compare equal.
    ASSERT_FALSE(rc.empty()) << "no menu read from zantor.rc";
    EXPECT_EQ(table, rc);
}

// The mark goes before the mnemonic character, even inside a word. Mnemonic 0 leaves the text
// unmarked, and a separator's null text gives an empty string.
TEST(ContextMenu, MarksTheMnemonicWhereItStands) {
    EXPECT_EQ(markedText(MenuItem{"Exit", IDM_EXIT, 'x'}, '_'), "E_xit");
    EXPECT_EQ(markedText(MenuItem{"About ...", IDM_ABOUT, 'A'}, '&'), "&About ...");
    EXPECT_EQ(markedText(MenuItem{"Licence agreement ...", IDM_LICENCE, 0}, '_'),
              "Licence agreement ...");
    EXPECT_EQ(markedText(MenuItem{nullptr, 0, 0}, '&'), "");
}

}  // namespace
}  // namespace zantor
