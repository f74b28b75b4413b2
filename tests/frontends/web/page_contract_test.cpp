// The page and the module keep one contract (page_contract.inc): every function the page
// calls is exported and defined, every export is defined, and the buffers the page names
// exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path kRoot = std::filesystem::path(__FILE__).parent_path() / "../../..";

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(kRoot / path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first group of every match of `pattern` in `text`.
std::set<std::string> matches(const std::string& text, const std::string& pattern) {
    std::set<std::string> found;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
         ++it) {
        found.insert((*it)[1]);
    }
    return found;
}

// Every file of `folder` whose name ends in `suffix`, one after the other.
std::string readFiles(const std::filesystem::path& folder, const std::string& suffix) {
    std::string text;
    for (const auto& entry : std::filesystem::directory_iterator(kRoot / folder)) {
        const std::string name = entry.path().filename().string();
        if (name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            text += readFile(folder / name);
        }
    }
    return text;
}

const std::string kContract = readFile("frontends/web/page_contract.inc");
const std::string kPage = readFiles("frontends/web/page", ".js");
const std::string kExports = readFiles("frontends/web", "exports.cpp");
const std::string kHostCalls = readFile("frontends/web/web_machine.cpp");

TEST(PageContract, EveryFunctionThePageCallsIsExported) {
    const std::set<std::string> exported = matches(kContract, R"re(ZANTOR_WEB_EXPORT\((\w+)\))re");
    const std::set<std::string> called = matches(kPage, R"re(\._(zw_\w+))re");
    ASSERT_FALSE(called.empty());
    for (const std::string& name : called) EXPECT_TRUE(exported.count(name)) << name;
}

TEST(PageContract, TheExportsAreTheModulesFunctions) {
    std::set<std::string> exported = matches(kContract, R"re(ZANTOR_WEB_EXPORT\((zw_\w+)\))re");
    const std::set<std::string> defined =
        matches(kExports, R"re(EMSCRIPTEN_KEEPALIVE[^(]*\b(zw_\w+)\()re");
    EXPECT_EQ(exported, defined);
}

TEST(PageContract, TheModuleCallsThePagesHostOnlyByTheContractsNames) {
    const std::set<std::string> host =
        matches(kContract, R"re((?:^|\n)ZANTOR_WEB_HOST\((\w+)\))re");
    const std::set<std::string> called = matches(kHostCalls, R"re(zantorHost\.(\w+)\()re");
    ASSERT_FALSE(called.empty());
    EXPECT_EQ(host, called);
    // Each is served by the page: a method or a property of its host object.
    for (const std::string& name : host) {
        EXPECT_TRUE(std::regex_search(kPage, std::regex("\\b" + name + R"re(\b\s*[:(,])re")))
            << name;
    }
}

TEST(PageContract, ThePageNamesOnlyTheContractsBuffers) {
    const std::set<std::string> buffers = matches(kContract, R"re(ZANTOR_WEB_BUFFER\((\w+),)re");
    for (const std::string& name : matches(kPage, R"re(\bsizes\.(\w+))re")) {
        EXPECT_TRUE(buffers.count(name)) << name;
    }
    EXPECT_TRUE(buffers.count("KeyText"));
    // The contract's script carries no outcome codes: the page acts on what the module does.
    EXPECT_TRUE(matches(kPage, R"re(\boutcome\.(\w+))re").empty());
}

}  // namespace
