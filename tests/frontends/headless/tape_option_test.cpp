// zantor-keys --tape: the tape after the display, in the JSON object too, kept in a --state
// file from one run to the next; without --tape the output is as it always was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_tool.h"
#include "support/scratch_folder.h"

namespace zantor::testing {
namespace {

std::vector<std::string> withKeys(std::vector<std::string> options, const std::string& keys) {
    for (const std::string& key : words(keys)) options.push_back(key);
    return options;
}

constexpr const char* kLoan = "360 N 6 I/YR 100000 PV 0 FV PMT";

TEST(ZantorKeysTape, PrintsTheTapeAfterTheDisplay) {
    const ToolRun run = runTool(withKeys({"--tape"}, kLoan));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "-599.55\n360 N: 360.00\n6 I/YR: 6.00\n100,000 PV: 100,000.00\n0 FV: 0.00\n"
              "PMT: -599.55\n");
    EXPECT_EQ(run.err, "");
    // Keys from standard input, a shifted label and a prefix with its digit.
    EXPECT_EQ(runTool({"--tape"}, "12 P/YR 5 STO 1 ORANGE ORANGE 2 + 3 =").out,
              " 5.00\n12 P/YR: 12.00\n5 STO 1: 5.00\n2 +: 2.00\n3 =: 5.00\n");
    // No line yet: the display alone.
    EXPECT_EQ(runTool(withKeys({"--tape"}, "1 2")).out, " 12_\n");
}

TEST(ZantorKeysTape, WithoutTheOptionTheOutputIsAsBefore) {
    EXPECT_EQ(runTool(words(kLoan)).out, "-599.55\n");
    const ToolRun json = runTool(withKeys({"--json"}, kLoan));
    EXPECT_EQ(json.out.find("\"tape\""), std::string::npos);
    EXPECT_EQ(runTool(withKeys({"--trace"}, "2 +")).out, "2\t 2_\n+\t 2.00  PEND\n 2.00  PEND\n");
}

TEST(ZantorKeysTape, JsonHasATapeArray) {
    const ToolRun run = runTool(withKeys({"--json", "--tape"}, "2 + 3 = 1/x"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(isValidJson(run.out)) << run.out;
    EXPECT_NE(run.out.find(",\"tape\":[\"2 +: 2.00\",\"3 =: 5.00\",\"1/x: 0.20\"]}"),
              std::string::npos)
        << run.out;
    // The labels' own characters, as UTF-8.
    EXPECT_NE(runTool(withKeys({"--json", "--tape"}, "4 √x")).out.find("\"4 √x: 2.00\""),
              std::string::npos);
}

TEST(ZantorKeysTape, StateFileKeepsOneTapeOverRuns) {
    ScratchFolder scratch("zantor_keys_tape");
    const std::string file = scratch.in("machine");
    EXPECT_EQ(runTool(withKeys({"--tape", "--state", file}, "2 +")).out,
              " 2.00  PEND\n2 +: 2.00\n");
    // OFF leaves a fresh machine to keep, and the tape.
    EXPECT_EQ(runTool(withKeys({"--tape", "--state", file}, "3 = OFF")).out,
              "\n2 +: 2.00\n3 =: 5.00\nOFF: off\n");
    // A run without --tape keeps the tape as it found it.
    EXPECT_EQ(runTool(withKeys({"--state", file}, "ON 4 =")).out, " 4.00\n");
    EXPECT_EQ(runTool(withKeys({"--tape", "--state", file}, "7 =")).out,
              " 7.00\n2 +: 2.00\n3 =: 5.00\nOFF: off\n7 =: 7.00\n");
    EXPECT_NE(contents(file).find("\ntape 4\ntape.line 2 +\t2.00\n"), std::string::npos)
        << contents(file);
}

TEST(ZantorKeysTape, StandsApartFromTheFaceQuestions) {
    const ToolRun run = runTool({"--tape", "--key-table"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("stands alone"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace zantor::testing
