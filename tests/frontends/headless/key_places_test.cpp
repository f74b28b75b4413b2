// The key geometry zantor-keys prints for scripts: the points it gives press the keys they
// name on the engine's own hit test, so a script that clicks there clicks that key.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "display/clock.h"
#include "engine/calculator.h"
#include "engine/key_table.h"
#include "run_tool.h"
#include "support/key_case_name.h"

namespace zantor::testing {
namespace {

// Goes through the printed table row by row and ties four answers together for each key: the row,
// the engine's keyRect, the press that lands on the row's centre, and the --key-centre answer for
// its label.
TEST(KeyTable, EveryKeysCentrePressesThatKey) {
    const ToolRun run = runTool({"--key-table"});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(isValidJson(run.out)) << run.out;
    // Only the orange and purple labels may be absent. Their groups are non-capturing, so the
    // numbers of the captures never shift: 1 is the code, 2 the label, 3 to 6 the rectangle, 7 and
    // 8 the centre.
    const std::regex line(
        R"re(\{"code":(\d+),"label":"([^"]+)"(?:,"orange":"[^"]+")?(?:,"purple":"[^"]+")?,)re"
        R"re("rect":\{"left":(\d+),"top":(\d+),"right":(\d+),"bottom":(\d+)\},)re"
        R"re("centre":\{"x":(\d+),"y":(\d+)\}\},?)re");
    const KeyTable table = makeKeyTable();
    int keys = 0;
    // The first line opens the array and holds no key, so reading starts after it.
    size_t start = run.out.find('\n') + 1;
    for (size_t end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string text = run.out.substr(start, end - start);
        // Every line before the closing bracket must match the pattern whole, so a new or
        // reordered field fails here until the pattern follows it.
        if (text == "]") break;
        std::smatch m;
        ASSERT_TRUE(std::regex_match(text, m, line)) << text;
        const KeyCode code = std::stoi(m[1]);
        EXPECT_EQ(code, keys) << "one line a key, in code order";
        const Rect rect{std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]), std::stoi(m[6])};
        EXPECT_EQ(rect, keyRect(table, code)) << text;
        const int x = std::stoi(m[7]), y = std::stoi(m[8]);
        // A new machine for each row, so pressedKeyRect can only come from this press.
        ManualClock clock;
        Calculator calc(clock);
        calc.loadWithoutPictures();
        ASSERT_TRUE(calc.pressAt(x, y)) << text;
        EXPECT_EQ(calc.pressedKeyRect, rect) << text;
        EXPECT_EQ(runTool({"--key-centre", m[2]}).out,
                  std::to_string(x) + " " + std::to_string(y) + "\n")
            << text;
        ++keys;
    }
    // A table with no rows would pass the loop untouched; this count is what catches missing keys.
    EXPECT_EQ(keys, kKeyCount);
    // The shifted labels the engine knows stand beside the key's own.
    EXPECT_NE(run.out.find(R"("code":14,"label":"×","orange":"y^x",)"), std::string::npos);
    EXPECT_NE(run.out.find(R"("code":18,"label":"9","orange":"σx,σy","purple":"Σxy",)"),
              std::string::npos);
}

struct CentreCase {
    std::string name;
    std::string sameAs;  // a label of the same key
};

class KeyCentreTest : public ::testing::TestWithParam<CentreCase> {};

TEST_P(KeyCentreTest, AnyNameOfAKeyGivesItsCentre) {
    const ToolRun named = runTool({"--key-centre", GetParam().name});
    const ToolRun label = runTool({"--key-centre", GetParam().sameAs});
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(named.out, label.out);
    // If unknown names fell back to one place, both runs would agree for the wrong reason. This
    // rules out ON as that place, so no case may name the ON key itself.
    EXPECT_NE(named.out, runTool({"--key-centre", "ON"}).out) << "not a default place";
}

INSTANTIATE_TEST_SUITE_P(Names, KeyCentreTest,
                         ::testing::Values(CentreCase{"*", "×"}, CentreCase{"S+", "Σ+"},
                                           CentreCase{"x̄,ȳ", "7"}, CentreCase{"xbar,ybar", "7"},
                                           CentreCase{"CALL", "C"}, CentreCase{"Σxy", "9"},
                                           CentreCase{"pmt", "PMT"}, CentreCase{"#17", "8"},
                                           CentreCase{"#14", "×"}),
                         [](const auto& info) { return keyRowName(info.index, info.param.name); });

}  // namespace
}  // namespace zantor::testing
