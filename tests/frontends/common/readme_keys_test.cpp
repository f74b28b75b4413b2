// The README's table of PC keys lists every key of the keyboard map with what it presses, and
// the program's man page names every one of them.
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
                                    : e.action == PcAction::Tape  ? "tape"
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

// The PC keys the man page's KEYS section sets in bold (.B and .BR lines), with troff's
// escapes for the minus and the zero-width space undone.
std::vector<std::string> manPageKeys() {
    const auto page =
        std::filesystem::path(__FILE__).parent_path() / "../../../packaging/man/pc-zantor.1.in";
    std::ifstream in(page);
    std::vector<std::string> keys;
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        if (line.rfind(".SH ", 0) == 0) inSection = line == ".SH KEYS";
        if (!inSection || (line.rfind(".B ", 0) != 0 && line.rfind(".BR ", 0) != 0)) continue;
        for (size_t at; (at = line.find("\\-")) != std::string::npos;) line.replace(at, 2, "-");
        for (size_t at; (at = line.find("\\&")) != std::string::npos;) line.erase(at, 2);
        // Arguments, quoted or not; the quoted ", " and " ... " between them are no keys.
        std::string arg;
        bool quoted = false;
        const auto take = [&](bool wasQuoted) {
            const std::string key = trim(arg);
            const bool separator = wasQuoted && (key == "," || key == "...");
            if (!key.empty() && !separator) keys.push_back(key);
            arg.clear();
        };
        for (size_t i = line.find(' ') + 1; i < line.size(); ++i) {
            if (line[i] == '"') {
                quoted = !quoted;
                if (!quoted) take(true);
            } else if (line[i] == ' ' && !quoted) {
                take(false);
            } else {
                arg += line[i];
            }
        }
        take(false);
    }
    return keys;
}

TEST(ManPageKeys, TheKeysSectionNamesEveryKeyOfTheMap) {
    const std::vector<std::string> keys = manPageKeys();
    ASSERT_FALSE(keys.empty()) << "no keys under .SH KEYS";
    for (const KeyboardEntry& e : keyboardMap()) {
        const std::string name = e.name;
        // The digits stand as the range 0 ... 9; the page spells ×, ÷ and ² as * and / and x².
        const bool ascii = std::all_of(name.begin(), name.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (!ascii || (name.size() == 1 && name[0] > '0' && name[0] < '9')) continue;
        EXPECT_NE(std::find(keys.begin(), keys.end(), name), keys.end()) << name;
    }
}

}  // namespace
}  // namespace zantor
