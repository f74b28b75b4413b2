// The interface of the zantor-keys program: names, numbers, input, output forms, errors.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "run_tool.h"
#include "support/key_case_name.h"

namespace zantor::testing {
namespace {

ToolRun keys(const std::string& sequence) {
    return runTool(words(sequence));
}

TEST(ZantorKeys, PrintsTheDisplayAndItsAnnunciators) {
    const ToolRun sum = keys("2 + 3 =");
    EXPECT_EQ(sum.status, 0);
    EXPECT_EQ(sum.out, " 5.00\n");
    EXPECT_EQ(sum.err, "");
    EXPECT_EQ(keys("5 ÷ 0 =").out, " 0.00  ERROR FUNC\n");
    EXPECT_EQ(keys("1 + 2 ORANGE").out, " 2_  SHIFT PEND\n");
}

struct UnknownCase {
    std::vector<std::string> args;
    std::string input;
    std::string named;  // what stderr must say
};

class UnknownKeyTest : public ::testing::TestWithParam<UnknownCase> {};

TEST_P(UnknownKeyTest, FailsWithStatusTwoBeforePressingAnything) {
    const ToolRun run = runTool(GetParam().args, GetParam().input);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().named), std::string::npos) << run.err;
    EXPECT_LT(run.err.size(), 400u) << "the message stays short";
    // Whatever bytes the name held, the message is one line of printable ASCII.
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.back(), '\n');
    for (size_t i = 0; i + 1 < run.err.size(); ++i) {
        const auto c = static_cast<unsigned char>(run.err[i]);
        EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "byte " << int(c) << " at " << i << " of " << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, UnknownKeyTest,
    ::testing::Values(
        UnknownCase{{"FOO"}, "", "\"FOO\" at position 1"},
        UnknownCase{{"1", "+", "BAR", "="}, "", "\"BAR\" at position 3"},
        UnknownCase{{}, "2 +\n\t7 NOPE =", "\"NOPE\" at position 4"},
        UnknownCase{{"#40"}, "", "\"#40\""}, UnknownCase{{"1.2.3"}, "", "\"1.2.3\""},
        UnknownCase{{"-5"}, "", "\"-5\""}, UnknownCase{{std::string(100000, 'Q')}, "", "QQQQ"},
        UnknownCase{{"--frobnicate"}, "", "--frobnicate"},
        UnknownCase{{"--screenshot"}, "", "--screenshot"},
        UnknownCase{
            {"--screenshot", "/nonexistent-dir/x.png", "1", "--hold", "nothing"}, "", "nothing"},
        // A held key shows only in a picture: alone it would be pressed for nothing.
        UnknownCase{{"1", "--hold", "5"}, "", "--hold needs --screenshot"},
        UnknownCase{{"--hold", "5"}, "1 2", "--hold needs --screenshot"},
        UnknownCase{{"--key-centre", "NOPE"}, "", "\"NOPE\""},
        UnknownCase{{"--key-centre"}, "", "--key-centre needs an argument"},
        UnknownCase{{"--key-table", "5"}, "", "--key-table stands alone"},
        UnknownCase{{"--json", "--key-centre", "5"}, "", "--key-centre stands alone"},
        UnknownCase{{"--state", "a", "--state", "b", "1"}, "", "--state may be given once"},
        UnknownCase{{"--state", "", "1"}, "", "--state needs a file name"},
        UnknownCase{{"--key-table", "--state", "a"}, "", "--key-table stands alone"},
        // Options that take one key take exactly one, as the key list names it.
        UnknownCase{{"--screenshot", "/nonexistent-dir/x.png", "--hold", "123"},
                    "",
                    "--hold takes one key name, not the number \"123\""},
        UnknownCase{
            {"--screenshot", "/nonexistent-dir/x.png", "--hold", "wait"}, "", "not \"wait\""},
        UnknownCase{{"--key-centre", "12"}, "", "--key-centre takes one key name"},
        // Bytes outside printable ASCII are shown escaped, never raw.
        UnknownCase{{"\xc3\xa9"}, "", "\"\\xc3\\xa9\" at position 1"},
        UnknownCase{{"1", "\x1b[2J\xff"}, "", "\"\\x1b[2J\\xff\" at position 2"},
        UnknownCase{{"--key-centre", "\xce\xa3"}, "", "unknown key \"\\xce\\xa3\""},
        UnknownCase{{"--\xe2\x80\xae"}, "", "unknown option --\\xe2\\x80\\xae"},
        // A token longer than any name or number is refused with its start shown, from the
        // command line and from an input of any length.
        UnknownCase{{std::string(65, '7')}, "", "\"7777777777777777...\" at position 1 is longer"},
        UnknownCase{
            {}, "1 + " + std::string(1 << 20, 'Q'), "\"QQQQQQQQQQQQQQQQ...\" at position 3"},
        UnknownCase{{}, std::string(100000, '\0'), "\"\\x00\\x00\\x00"}),
    [](const auto& info) {
        std::string text;
        for (const std::string& arg : info.param.args) text += (text.empty() ? "" : " ") + arg;
        if (!info.param.input.empty()) text += (text.empty() ? "" : " ") + info.param.input;
        return keyRowName(info.index, text);
    });

TEST(ZantorKeys, ReadsKeysFromStandardInputWithoutArguments) {
    EXPECT_EQ(runTool({}, "2 +\n3\t=\n").out, " 5.00\n");
    EXPECT_EQ(runTool({}, "").out, " 0.00\n");
    EXPECT_EQ(runTool({}, " \n\t \n").out, " 0.00\n");
    // Arguments win: standard input is not read then.
    EXPECT_EQ(runTool({"7"}, "FOO").out, " 7_\n");
}

// Standard input is read a block at a time; a token cut by a block's end is still one token.
TEST(ZantorKeys, KeysFromStandardInputAreWholeAcrossItsBlocks) {
    constexpr size_t kBlock = 65536;
    for (size_t before : {kBlock - 2, kBlock - 1, kBlock, kBlock - 64}) {
        const std::string input = std::string(before, ' ') + "1234 + 5\n";
        const ToolRun run = runTool({}, input);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, " 5_  PEND\n") << before;
    }
    // The longest token taken, whole across the boundary; one byte more is refused.
    const std::string longest(64, '1');
    EXPECT_EQ(runTool({}, std::string(kBlock - 30, ' ') + longest).status, 0);
    EXPECT_EQ(runTool({}, std::string(kBlock - 30, ' ') + longest + "1").status, 2);
    EXPECT_EQ(runTool({longest}).status, 0);
}

// An unknown key in the input stops the run there: what came before it was pressed and, with
// --trace, shown; the display is not printed.
TEST(ZantorKeys, KeysFromStandardInputArePressedAsTheyAreRead) {
    const ToolRun run = runTool({"--trace"}, "12 + NOPE 3 =");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "12\t 12_\n+\t 12.00  PEND\n");
    EXPECT_NE(run.err.find("\"NOPE\" at position 3"), std::string::npos) << run.err;
    // From the command line every key is checked first, and nothing is shown.
    const ToolRun args = runTool(words("--trace 12 + NOPE 3 ="));
    EXPECT_EQ(args.status, 2);
    EXPECT_EQ(args.out, "");
    // The same keys give the same trace either way.
    EXPECT_EQ(runTool({"--trace"}, "12 + DISP 3\n=").out, keys("--trace 12 + DISP 3 =").out);
}

TEST(ZantorKeys, NumbersCodesAndWaitArePressedAsWritten) {
    EXPECT_EQ(keys("1234.5").out, " 1,234.5_\n");
    EXPECT_EQ(keys(".25").out, " 0.25_\n");
    EXPECT_EQ(keys("#17 #6").out, " 81_\n");
    EXPECT_EQ(keys("1 E 999 =").out, " 0FL0\n");
    EXPECT_EQ(keys("1 E 999 = wait").out, " 1.00E300\n");
}

struct AliasCase {
    std::string alias;
    std::string label;
};

class AliasTest : public ::testing::TestWithParam<AliasCase> {};

// The whole machine must end the same, so the state is compared as JSON.
TEST_P(AliasTest, PressesTheSameKeysAsTheLabel) {
    const ToolRun alias = runTool(words("--json " + GetParam().alias));
    const ToolRun label = runTool(words("--json " + GetParam().label));
    EXPECT_EQ(alias.status, 0) << alias.err;
    EXPECT_EQ(label.status, 0) << label.err;
    EXPECT_EQ(alias.out, label.out);
}

INSTANTIATE_TEST_SUITE_P(
    Names, AliasTest,
    ::testing::Values(AliasCase{"6 * 7 =", "6 × 7 ="}, AliasCase{"6 X 7 =", "6 × 7 ="},
                      AliasCase{"8 / 2 =", "8 ÷ 2 ="}, AliasCase{"9 x^2", "9 x²"},
                      AliasCase{"9 sqrt", "9 √x"}, AliasCase{"12 <-", "12 ←"},
                      AliasCase{"5 ->M", "5 →M"}, AliasCase{"3 S+ 4 S+", "3 Σ+ 4 Σ+"},
                      AliasCase{"3 S+ S-", "3 Σ+ Σ-"}, AliasCase{"3 S+ sumx", "3 Σ+ Σx"},
                      AliasCase{"3 S+ sumx2", "3 Σ+ Σx²"}, AliasCase{"2 on", "2 ON"},
                      AliasCase{"2 rcl 1", "2 RCL 1"}, AliasCase{"2 y^X 3 =", "2 y^x 3 ="},
                      AliasCase{"5 STO 1 CALL RCL 1", "5 STO 1 ORANGE C RCL 1"}),
    [](const auto& info) { return keyRowName(info.index, info.param.alias); });

TEST(ZantorKeys, LabelWithASpaceMayBeOneArgument) {
    const ToolRun spaced = runTool({"--json", "5", "STO", "1", "C ALL", "RCL", "1"});
    const ToolRun joined = runTool(words("--json 5 STO 1 CALL RCL 1"));
    EXPECT_EQ(spaced.status, 0) << spaced.err;
    EXPECT_EQ(spaced.out, joined.out);
}

TEST(ZantorKeys, CaseMattersOnlyWhereTheFaceTellsNamesApart) {
    const ToolRun upper = runTool(words("--json 5 N"));
    const ToolRun lower = runTool(words("--json 5 n"));
    EXPECT_EQ(upper.status, 0);
    EXPECT_EQ(lower.status, 0);
    EXPECT_NE(upper.out, lower.out);
    EXPECT_NE(keys("2 E 3").out, keys("2 e^x 3").out);
}

TEST(ZantorKeys, JsonIsOneObjectWithTheStateAndEveryRegister) {
    const ToolRun run = keys("--json 2 ÷ 3 = STO 4");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(isValidJson(run.out)) << run.out;
    for (const char* field :
         {"\"display\":\" 0.67\"", "\"annunciators\":[]", "\"value\":0.6666666666666666",
          "\"entering\":", "\"message\":", "\"digits\":2", "\"registers\":{",
          "\"storage\":[0,0,0,0,0.6666666666666666,0,0,0,0,0]",
          "\"tvmN\":", "\"periodsPerYear\":12", "\"statN\":", "\"devYY\":", "\"cashFlows\":[",
          "\"flowCounts\":[", "\"pendingOp\":[", "\"pendingOperand\":[",
          "\"pressedKeyRect\":", "\"shiftLatched\":"}) {
        EXPECT_NE(run.out.find(field), std::string::npos) << field << " in " << run.out;
    }
    const ToolRun error = keys("--json 5 ÷ 0 =");
    EXPECT_NE(error.out.find("\"annunciators\":[\"ERROR FUNC\"]"), std::string::npos);
}

TEST(ZantorKeys, JsonWritesNonFiniteNumbersAsStrings) {
    const ToolRun run = keys("--json 1 E 999 STO 1");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(isValidJson(run.out)) << run.out;
    EXPECT_EQ(run.out.find("inf,"), std::string::npos) << "a bare inf is no JSON";
}

TEST(ZantorKeys, TracePrintsEachKeyAndTheLineAfterIt) {
    const ToolRun run = keys("--trace 12 + DISP 3");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "12\t 12_\n"
              "+\t 12.00  PEND\n"
              "DISP\t 12.00  PEND\n"
              "3\t 12.000  PEND\n"
              " 12.000  PEND\n");
    // With --json the trace goes to standard error and standard output stays one object.
    const ToolRun json = keys("--json --trace 12 +");
    EXPECT_TRUE(isValidJson(json.out)) << json.out;
    EXPECT_NE(json.err.find("+\t 12.00  PEND"), std::string::npos) << json.err;
}

TEST(ZantorKeys, HelpListsEveryLabelAndAlias) {
    const ToolRun run = keys("--help");
    EXPECT_EQ(run.status, 0);
    for (const char* name : {"ON", "ORANGE", "PURPLE", "Σ+", "S+", "C ALL", "x̄,ȳ", "xbar,ybar",
                             "σx,σy", "AMORT", "Σxy", "sumxy", "#17", "wait"}) {
        EXPECT_NE(run.out.find(name), std::string::npos) << name;
    }
}

// -h is the short --help (no key is named so); --version names the program and a dotted
// version number, and both stand before any key, pressing nothing.
TEST(ZantorKeys, ShortHelpAndVersionAnswerWithoutPressing) {
    const ToolRun help = keys("--help");
    const ToolRun shortHelp = keys("-h");
    EXPECT_EQ(shortHelp.status, 0);
    EXPECT_EQ(shortHelp.out, help.out);
    EXPECT_EQ(shortHelp.err, "");
    for (const char* args : {"--version", "1 + --version", "--version FOO"}) {
        const ToolRun version = keys(args);
        EXPECT_EQ(version.status, 0) << args;
        EXPECT_EQ(version.err, "") << args;
        EXPECT_TRUE(std::regex_match(
            version.out, std::regex("zantor-keys \\(PC Zantor\\) [0-9]+\\.[0-9]+\\.[0-9]+\n")))
            << args << ": " << version.out;
    }
    EXPECT_NE(help.out.find("--version"), std::string::npos);
}

bool isPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string head((std::istreambuf_iterator<char>(in)), {});
    return head.size() > 8 && head.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0;
}

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST(ZantorKeys, ScreenshotWritesTheFaceAndAHeldKeyChangesIt) {
    const std::string up = ::testing::TempDir() + "zantor_keys_up.png";
    const std::string held = ::testing::TempDir() + "zantor_keys_held.png";
    const ToolRun run = runTool({"--screenshot", up, "1", "2", "+", "4"});
    if (run.status == 1 && run.err.find("no PNG writer") != std::string::npos) {
        GTEST_SKIP() << run.err;
    }
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, " 4_  PEND\n");
    EXPECT_TRUE(isPng(up));
    const ToolRun hold = runTool({"--screenshot", held, "1", "2", "+", "--hold", "4"});
    ASSERT_EQ(hold.status, 0) << hold.err;
    EXPECT_EQ(hold.out, " 4_  PEND\n");
    EXPECT_TRUE(isPng(held));
    EXPECT_NE(contents(up), contents(held));
    // A file that cannot be written is a failure, not a success, and the message says why.
    const ToolRun bad = runTool({"--screenshot", "/nonexistent-dir/x.png", "1"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.err,
              "zantor-keys: --screenshot: cannot write /nonexistent-dir/x.png: No such file or "
              "directory\n");
    std::remove(up.c_str());
    std::remove(held.c_str());
}

}  // namespace
}  // namespace zantor::testing
