// The README's table of PC keys lists every key of the keyboard map with what it presses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frontends/common/keyboard_map.h"

namespace zantor {
namespace {

struct Row {
    std::vector<std::string> keys;  // the first cell's PC keys
    std::string presses;            // the second cell
};

std::string trim(const std::string& s) {
    const size_t b = s.find_first_not_of(' ');
    const size_t e = s.find_last_not_of(' ');
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// The rows of the table under "### The PC keys".
std::vector<Row> readmeRows() {
    const auto readme = std::filesystem::path(__FILE__).parent_path() / "../../../README.md";
    std::ifstream in(readme);
    std::vector<Row> rows;
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        if (line.rfind("### ", 0) == 0) inSection = line == "### The PC keys";
        if (!inSection || line.rfind("| ", 0) != 0) continue;
        const size_t second = line.find(" | ");
        if (second == std::string::npos) continue;
        Row row;
        std::string first = line.substr(2, second - 2);
        std::erase(first, '`');
        for (char& c : first) {
            if (c == ',') c = ' ';
        }
        // "`,`" leaves a lone comma as a key of its own.
        if (line.find("`,`") != std::string::npos) row.keys.push_back(",");
        std::istringstream words(first);
        for (std::string w; words >> w;) row.keys.push_back(w);
        row.presses = trim(line.substr(second + 3, line.rfind(" |") - second - 3));
        rows.push_back(row);
    }
    return rows;
}

std::string labelOf(KeyStroke stroke) {
    for (const KeyName& label : keyNames()) {
        if (label.aliasOf == nullptr && label.stroke.shift == stroke.shift &&
            label.stroke.code == stroke.code) {
            return label.name;
        }
    }
    return "?";
}

TEST(ReadmeKeys, TheTableListsEveryKeyOfTheMap) {
    const std::vector<Row> rows = readmeRows();
    ASSERT_FALSE(rows.empty()) << "no table under ### The PC keys";
    for (const KeyboardEntry& e : keyboardMap()) {
        const std::string presses = e.action == PcAction::Copy    ? "copy"
                                    : e.action == PcAction::Paste ? "key in"
                                                                  : labelOf(e.stroke);
        bool listed = false;
        for (const Row& row : rows) {
            const bool named =
                std::find(row.keys.begin(), row.keys.end(), e.name) != row.keys.end();
            listed |= named && row.presses.find(presses) != std::string::npos;
        }
        EXPECT_TRUE(listed) << e.name << " for " << presses;
    }
}

}  // namespace
}  // namespace zantor
