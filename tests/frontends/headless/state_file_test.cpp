// zantor-keys --state FILE: the machine goes on from one run to the next, a bad file is
// refused and left as it was, and a file that cannot be written is an error.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "run_tool.h"
#include "support/key_case_name.h"
#include "support/scratch_folder.h"

namespace zantor::testing {
namespace {

// Each test gets its own scratch folder, so the name "machine" starts out with no file behind it.
// A run on a missing file starts a fresh machine, while an empty file is refused, as BadStateTest
// shows.
class StateFileTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(scratch.path().empty()); }
    std::string in(const std::string& name) const { return scratch.in(name); }
    // The keys come after --state and may begin with further options, as "--json" does in
    // TwoRunsEndAsOne. With no keys the tool gets no key arguments and reads `input` instead.
    ToolRun withState(const std::string& name, const std::string& keys,
                      const std::string& input = "") {
        std::vector<std::string> args = {"--state", in(name)};
        for (const std::string& key : words(keys)) args.push_back(key);
        return runTool(args, input);
    }

    ScratchFolder scratch{"zantor_keys_state"};
};

TEST_F(StateFileTest, TheMachineGoesOnWhereTheLastRunLeftIt) {
    const ToolRun first = withState("machine", "360 N 2 +");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, " 2.00  PEND\n");
    EXPECT_EQ(contents(in("machine")).rfind("pc-zantor-state 3\n", 0), 0u);
    // The waiting sum, then the register.
    EXPECT_EQ(withState("machine", "3 =").out, " 5.00\n");
    EXPECT_EQ(withState("machine", "RCL N").out, " 360.00\n");
    // Keys from standard input too.
    EXPECT_EQ(withState("machine", "", "× 2 =").out, " 720.00\n");
    EXPECT_EQ(contents(in("machine")).find(".tmp"), std::string::npos);
    // OFF leaves a fresh machine behind.
    ASSERT_EQ(withState("machine", "OFF").status, 0);
    EXPECT_EQ(withState("machine", "ON RCL N").out, " 0.00\n");
}

struct SplitCase {
    std::string before;  // pressed in one run
    std::string after;   // and these in the next
};

// StateFileTest is already a ::testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class StateSplitTest : public StateFileTest, public ::testing::WithParamInterface<SplitCase> {};

// Two runs through the file end with the whole machine as one run does.
TEST_P(StateSplitTest, TwoRunsEndAsOne) {
    // --json prints the registers and pending operations as well as the display, so a part of the
    // machine that the file loses shows even when the display looks right.
    const ToolRun one = runTool(words("--json " + GetParam().before + " " + GetParam().after));
    ASSERT_EQ(one.status, 0) << one.err;
    ASSERT_EQ(withState("machine", GetParam().before).status, 0);
    const ToolRun two = withState("machine", "--json " + GetParam().after);
    ASSERT_EQ(two.status, 0) << two.err;
    EXPECT_EQ(two.out, one.out);
}

// The cuts fall where something is still open: a number being typed, a bracket, an exponent, a
// latched ORANGE, a list of cash flows. A new kind of unfinished state in the machine needs a case
// here.
INSTANTIATE_TEST_SUITE_P(
    Machines, StateSplitTest,
    ::testing::Values(SplitCase{"12.5", "+ 3 ="}, SplitCase{"2 × ( 3 +", "4 ) ="},
                      SplitCase{"DISP 4 1 ÷ 3 =", "STO 7 RCL 7"},
                      SplitCase{"CLS 2 Σ+ 4 INPUT 5 Σ+", "9 Σ+ x̄,ȳ"},
                      SplitCase{"1 P/YR 1000 +/- CFj 300 CFj 4 Nj", "IRR/YR"},
                      SplitCase{"5 × 3 = 4", "= ="}, SplitCase{"ORANGE", "C"},
                      SplitCase{"1 E 5", "0 ="}, SplitCase{"360 N 6 I/YR 100000", "PV 0 FV PMT"}),
    [](const auto& info) { return keyRowName(info.index, info.param.before); });

struct BadCase {
    std::string contents;
    std::string says;  // after "--state FILE: "
};

class BadStateTest : public StateFileTest, public ::testing::WithParamInterface<BadCase> {};

// The keys are good and would print 3.00, so the empty output and status 2 come from the file
// alone.
TEST_P(BadStateTest, IsRefusedAndLeftAsItWas) {
    put(in("machine"), GetParam().contents);
    const ToolRun run = withState("machine", "1 + 2 =");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("zantor-keys: --state " + in("machine") + ": ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
    // The first line break must also be the last character. The bad bytes in the file must
    // therefore not bring a second line into the message.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    EXPECT_EQ(contents(in("machine")), GetParam().contents);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BadStateTest,
    ::testing::Values(BadCase{"", "the first line is not \"pc-zantor-state 3\""},
                      BadCase{"hello\n", "the first line is not \"pc-zantor-state 3\""},
                      BadCase{"pc-zantor-state 99\nend\n", "version \"99\""},
                      BadCase{"pc-zantor-state 1\n\x1b[2J\xff\n", "line 2"},
                      // The reason's own escape, not a second one: the name as \xNN once.
                      BadCase{"pc-zantor-state 1\n\x07\x1b[2Jbell 0\nend\n",
                              "line 2 (\\x07\\x1b[2Jbell): no such field"},
                      BadCase{"pc-zantor-state 2\r\nshift none\r\nend\r\n", "CR LF"},
                      BadCase{std::string(2 << 20, 'x'), "too long for a saved machine"}),
    [](const auto& info) { return keyRowName(info.index, info.param.contents.substr(0, 20)); });

// A file cut short anywhere, as an interrupted write by some other program would leave it.
TEST_F(StateFileTest, ACutOffFileIsRefusedWhereverItEnds) {
    ASSERT_EQ(withState("good", "360 N 2 + 5 STO 3").status, 0);
    const std::string good = contents(in("good"));
    // Makes sure that the loop has real work: with more than 500 bytes it tries at least the
    // lengths 1, 98, 195, 292, 389 and 486.
    ASSERT_GT(good.size(), 500u);
    // The bound leaves out the cut that loses only the last byte; the longest one tried lacks at
    // least two.
    for (size_t length = 1; length < good.size() - 1; length += 97) {
        put(in("cut"), good.substr(0, length));
        const ToolRun run = withState("cut", "1");
        EXPECT_EQ(run.status, 2) << length;
        EXPECT_EQ(run.out, "") << length;
        EXPECT_EQ(contents(in("cut")), good.substr(0, length));
    }
}

TEST_F(StateFileTest, WhatIsNotAFileIsRefusedBeforeAnythingIsPressed) {
    ASSERT_EQ(mkdir(in("folder").c_str(), 0700), 0);
    // With no writer at the other end, a plain open for reading would block, so the type has to be
    // known before the file is opened.
    ASSERT_EQ(mkfifo(in("pipe").c_str(), 0600), 0);
    for (const char* name : {"folder", "pipe"}) {
        const ToolRun run = withState(name, "1");
        EXPECT_EQ(run.status, 2) << name;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "zantor-keys: --state " + in(name) + ": not a regular file\n");
    }
    struct stat info;
    ASSERT_EQ(lstat(in("pipe").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    // Making a device needs root. Without it only this part is left out, as the folder and the
    // pipe have been checked by now.
    if (mknod(in("full").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0) {
        EXPECT_EQ(withState("full", "1").status, 2);
        ASSERT_EQ(lstat(in("full").c_str(), &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode));
    }
}

TEST_F(StateFileTest, AFileThatCannotBeWrittenIsAnError) {
    // The output comes first and stands; the save that follows it fails.
    const ToolRun run = withState("no-folder/machine", "1");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, " 1_\n");
    EXPECT_EQ(run.err, "zantor-keys: --state: cannot write " + in("no-folder/machine") +
                           ": No such file or directory\n");
    // A link is followed to its file, which is written and stays behind the link.
    ASSERT_EQ(symlink("real", in("link").c_str()), 0);
    ASSERT_EQ(withState("link", "42 STO 1").status, 0);
    EXPECT_EQ(withState("real", "RCL 1").out, " 42.00\n");
    struct stat info;
    ASSERT_EQ(lstat(in("link").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

// A run that stops on an unknown key saves nothing of what it pressed before it.
TEST_F(StateFileTest, AFailedRunLeavesTheFileAsItWas) {
    ASSERT_EQ(withState("machine", "7 STO 2").status, 0);
    const std::string saved = contents(in("machine"));
    // Keys from standard input are pressed as they are read, so 5 STO 2 has already changed the
    // machine when NOPE turns up; the file stays whole only if saving waits for the end of the
    // run. Keys given as arguments are all checked first, so the next line tests the other path.
    EXPECT_EQ(withState("machine", "", "5 STO 2 NOPE").status, 2);
    EXPECT_EQ(withState("machine", "5 STO 2 NOPE").status, 2);
    EXPECT_EQ(contents(in("machine")), saved);
}

// A run whose output cannot be written has failed, and keeps nothing: run again, as a script
// that retries would, it does not add its keys' work twice.
TEST_F(StateFileTest, ARunWhoseOutputFailsSavesNothing) {
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    ASSERT_EQ(withState("machine", "7 STO 1").status, 0);
    const std::string saved = contents(in("machine"));
    for (const char* option : {"--trace", "--json", "--json --trace", ""}) {
        std::vector<std::string> args = words(std::string(option) + " --state " + in("machine"));
        for (const std::string& key : words("RCL 1 + 100 = STO 1")) args.push_back(key);
        for (int attempt = 0; attempt < 3; ++attempt) {
            const ToolRun run = runTool(args, "", "/dev/full");
            EXPECT_EQ(run.status, 1) << option;
            // (With --json the trace goes to standard error, before the message.)
            const std::string says = "zantor-keys: --state " + in("machine") +
                                     ": not saved, as the output was not written\n";
            EXPECT_TRUE(run.err.ends_with(says)) << option << ": " << run.err;
        }
        EXPECT_EQ(contents(in("machine")), saved) << option;
    }
    EXPECT_EQ(withState("machine", "RCL 1").out, " 7.00\n");
}

TEST_F(StateFileTest, AFullDiskLeavesTheOldFileAsItWas) {
    if (std::string reason; !scratch.mountTmpfs("16k", reason)) GTEST_SKIP() << reason;
    // The first save must come before the filler, while the 16 KiB disk still has room. The filler
    // offers 64 KiB and so takes whatever is left.
    ASSERT_EQ(withState("machine", "7 STO 2").status, 0);
    const std::string saved = contents(in("machine"));
    // Whatever room is left, taken.
    put(in("filler"), std::string(64 << 10, 'f'));
    const ToolRun run = withState("machine", "5 STO 2");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "zantor-keys: --state: cannot write " + in("machine") +
                           ": No space left on device\n");
    // Emptying the old file and writing over it would lose the 7 in register 2 once the disk is
    // full.
    EXPECT_EQ(contents(in("machine")), saved);
}

}  // namespace
}  // namespace zantor::testing
