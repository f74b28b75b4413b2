// "Keep the machine when closed": off by default, the machine across a close and a start when
// on, OFF leaving a fresh start, and a file that does not load moved aside, never lost.
#include "frontends/common/kept_machine.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "display/display_text.h"
#include "engine/key_script.h"
#include "engine/machine_state.h"
#include "frontends/common/user_files.h"
#include "support/scratch_folder.h"

namespace zantor {
namespace {

// One run of a program: its own machine and clock.
struct ProgramRun {
    // The tests read only the display's text and the machine's state, so the pictures are not
    // needed.
    ProgramRun() { calc.loadWithoutPictures(); }
    // Runs the keys and returns the display line after the last one. A sequence that runKeys
    // refuses fails the test but does not stop it, since a function returning a value cannot use
    // ASSERT.
    std::string keys(std::string_view sequence) {
        EXPECT_TRUE(runKeys(calc, clock, sequence));
        return screenLine(*calc.display);
    }
    // Declared before calc because members are built in this order, and calc's initializer takes
    // the clock.
    ManualClock clock;
    Calculator calc{clock};
};

class KeptMachineTest : public ::testing::Test {
  protected:
    ScratchFolder scratch{"kept_machine"};
    // Built from scratch, so it must stay below it. Two levels are missing, so turning the choice
    // on has to create the parent as well.
    std::string folder = scratch.in("config/pc-zantor");  // neither folder exists yet
};

TEST_F(KeptMachineTest, OffByDefault) {
    ProgramRun first;
    KeptMachine kept(folder);
    std::string problem;
    ASSERT_TRUE(kept.start(first.calc, problem)) << problem;
    EXPECT_FALSE(kept.keeping());
    first.keys("360 N");
    ASSERT_TRUE(kept.close(first.calc, problem)) << problem;
    EXPECT_FALSE(std::filesystem::exists(folder)) << "nothing is written while the choice is off";
}

// The inner block destroys the first calculator and its KeptMachine before the second run begins,
// so only what is on disk can carry over.
TEST_F(KeptMachineTest, KeepsTheMachineFromCloseToStart) {
    {
        ProgramRun first;
        KeptMachine kept(folder);
        std::string problem;
        ASSERT_TRUE(kept.start(first.calc, problem)) << problem;
        ASSERT_TRUE(kept.choose(true, problem)) << problem;
        // Leaves an addition open on purpose. The second run's "3 =" gives 5.00 only if the
        // pending 2 + came back, which stored registers alone would not show.
        first.keys("360 N 2 +");
        ASSERT_TRUE(kept.close(first.calc, problem)) << problem;
    }
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    // The mask keeps the nine permission bits: the owner has full access, group and others none.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ProgramRun second;
    KeptMachine kept(folder);
    std::string problem;
    ASSERT_TRUE(kept.start(second.calc, problem)) << problem;
    EXPECT_TRUE(kept.keeping());
    EXPECT_EQ(second.keys("3 ="), " 5.00");
    EXPECT_EQ(second.keys("RCL N"), " 360.00");
}

TEST_F(KeptMachineTest, TurnedOffTheNextStartIsFresh) {
    ProgramRun first;
    KeptMachine kept(folder);
    std::string problem;
    kept.choose(true, problem);
    first.keys("360 N");
    // The close comes while the choice is still on, so a machine with N at 360 has been kept
    // before the choice is turned off.
    ASSERT_TRUE(kept.close(first.calc, problem)) << problem;
    ASSERT_TRUE(kept.choose(false, problem)) << problem;
    ProgramRun second;
    KeptMachine again(folder);
    ASSERT_TRUE(again.start(second.calc, problem)) << problem;
    EXPECT_FALSE(again.keeping());
    EXPECT_EQ(second.keys("RCL N"), " 0.00");
}

// OFF clears what the next start finds but not the choice itself, so the two are checked
// separately.
TEST_F(KeptMachineTest, OffKeyLeavesAFreshStart) {
    ProgramRun first;
    KeptMachine kept(folder);
    std::string problem;
    kept.choose(true, problem);
    first.keys("360 N OFF");
    ASSERT_TRUE(kept.close(first.calc, problem)) << problem;
    ProgramRun second;
    KeptMachine again(folder);
    ASSERT_TRUE(again.start(second.calc, problem)) << problem;
    EXPECT_TRUE(again.keeping()) << "the choice stays on";
    EXPECT_EQ(second.keys("RCL N"), " 0.00");
}

// A bad file: a fresh start, one line saying what is wrong, and the file moved aside under a
// name not yet taken, so a second bad file does not overwrite the first.
TEST_F(KeptMachineTest, BadFileIsMovedAside) {
    // Turns the choice on in the settings, so that each start in the loop tries to load the
    // machine file. It also supplies that file's path.
    KeptMachine setup(folder);
    std::string problem;
    ASSERT_TRUE(setup.choose(true, problem)) << problem;
    const std::string machine = setup.machinePath();
    // The first round finds no earlier bad file and expects .bad. The second finds that name taken
    // and expects .bad2.
    for (const char* aside : {".bad", ".bad2"}) {
        // The suffix in the text makes the two bad files differ, so an overwrite of the first
        // would show.
        const std::string bad = std::string("pc-zantor-state 1\nmemory 1\n") + aside;
        put(machine, bad);
        ProgramRun run;
        // Stores a value before the start, so the comparison with a new machine passes only if the
        // failed load also clears what was there.
        run.keys("5 STO 1");
        KeptMachine kept(folder);
        problem.clear();
        EXPECT_FALSE(kept.start(run.calc, problem));
        EXPECT_EQ(saveState(run.calc), saveState(ProgramRun().calc)) << "the start is fresh";
        EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
        EXPECT_NE(problem.find(machine + ": "), std::string::npos) << problem;
        EXPECT_NE(problem.find("kept as " + machine + aside), std::string::npos) << problem;
        EXPECT_EQ(contents(machine + aside), bad);
        // The bad file must be moved and not just copied, or the next start would meet it again.
        EXPECT_FALSE(std::filesystem::exists(machine));
        // The next close writes a good file in its place.
        run.keys("7 STO 2");
        ASSERT_TRUE(kept.close(run.calc, problem)) << problem;
        EXPECT_EQ(contents(machine), saveState(run.calc));
        put(machine, bad);
    }
    // After the second round the first bad file still has its own text.
    EXPECT_EQ(contents(machine + ".bad"), "pc-zantor-state 1\nmemory 1\n.bad");
}

// The choice is the file's keepMachine line: read line by line, today's one-line file and
// one with settings beside it keep the machine; anything else is off.
TEST_F(KeptMachineTest, OnlyKeepMachineYesKeeps) {
    ASSERT_TRUE(std::filesystem::create_directories(folder));
    struct Case {
        const char* settings;
        bool keeping;
    };
    for (const Case& c :
         {Case{"", false}, Case{"keepMachine yes", true}, Case{"keepMachine yes\n", true},
          Case{"windowPlace 5 6\nkeepMachine yes\nsomethingNew 1\n", true},
          Case{"keepMachine  yes\n", false}, Case{"keepMachine 1\n", false},
          Case{"keepMachine yes\nkeepMachine no\n", false}}) {
        put(KeptMachine(folder).settingsPath(), c.settings);
        ProgramRun run;
        KeptMachine kept(folder);
        std::string problem;
        EXPECT_TRUE(kept.start(run.calc, problem)) << problem;
        EXPECT_EQ(kept.keeping(), c.keeping) << c.settings;
    }
}

// The window's place is written with the settings only while keeping, and only when it
// changed; turned off, the file says so and nothing else.
TEST_F(KeptMachineTest, TheSettingsBesideTheChoice) {
    ProgramRun run;
    KeptMachine kept(folder);
    std::string problem;
    ASSERT_TRUE(kept.start(run.calc, problem));
    kept.placeWindow(Point{633, 322});
    EXPECT_TRUE(kept.saveSettings(problem));
    EXPECT_FALSE(std::filesystem::exists(folder)) << "nothing written while not keeping";
    ASSERT_TRUE(kept.choose(true, problem)) << problem;
    const std::string path = kept.settingsPath();
    EXPECT_EQ(contents(path), "keepMachine yes\nwindowPlace 633 322\ntapeShown no\n");
    kept.placeWindow(Point{10, 20});
    kept.showTape(true);
    EXPECT_TRUE(kept.settingsChanged());
    ASSERT_TRUE(kept.saveSettings(problem)) << problem;
    EXPECT_FALSE(kept.settingsChanged());
    EXPECT_EQ(contents(path), "keepMachine yes\nwindowPlace 10 20\ntapeShown yes\n");
    {
        ProgramRun next;
        KeptMachine again(folder);
        ASSERT_TRUE(again.start(next.calc, problem));
        EXPECT_EQ(again.settings(), (Settings{true, Point{10, 20}, true}));
        EXPECT_FALSE(again.settingsChanged());
    }
    ASSERT_TRUE(kept.choose(false, problem));
    EXPECT_EQ(contents(path), "keepMachine no\n");
}

// An empty folder name is what userConfigFolder gives when the environment names no place. Start,
// choose and close then all report success, so the program runs on without keeping anything.
TEST_F(KeptMachineTest, NoFolderKeepsNothing) {
    ProgramRun run;
    KeptMachine kept("");
    std::string problem;
    EXPECT_TRUE(kept.start(run.calc, problem));
    EXPECT_TRUE(kept.choose(true, problem));
    EXPECT_TRUE(kept.close(run.calc, problem));
}

// A file where the folder belongs: the start finds nothing kept and says nothing; the choice
// to keep cannot be written, is not taken, and says which file and why.
TEST_F(KeptMachineTest, UnwritableFolderSaysWhy) {
    ASSERT_TRUE(std::filesystem::create_directories(scratch.in("config")));
    put(folder, "a file where the folder belongs");
    ProgramRun run;
    KeptMachine kept(folder);
    std::string problem;
    EXPECT_TRUE(kept.start(run.calc, problem)) << problem;
    EXPECT_FALSE(kept.choose(true, problem));
    EXPECT_FALSE(kept.keeping()) << "a choice that cannot be written is not taken";
    EXPECT_EQ(kept.problem(), KeepProblem::Unwritable);
    EXPECT_EQ(problem, kept.settingsPath() + ": Not a directory");
}

// The configuration folder as the base directory rules give it.
TEST(UserConfigFolder, FollowsTheEnvironment) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // Copied at once, because setenv and unsetenv may invalidate the text getenv points to.
    // Afterwards the pointers serve only to tell whether each variable was set.
    const std::string savedConfig = config ? config : "";
    const std::string savedHome = home ? home : "";

    setenv("HOME", "/home/someone", 1);
    setenv("XDG_CONFIG_HOME", "/elsewhere/conf", 1);
    EXPECT_EQ(userConfigFolder(), "/elsewhere/conf/pc-zantor");
    // A relative path is ignored, and the result falls back to .config under HOME as if the
    // variable were unset.
    setenv("XDG_CONFIG_HOME", "relative/conf", 1);
    EXPECT_EQ(userConfigFolder(), "/home/someone/.config/pc-zantor");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(userConfigFolder(), "/home/someone/.config/pc-zantor");
    unsetenv("HOME");
    EXPECT_EQ(userConfigFolder(), "");

    // Both variables are unset by now, so one that was missing at the beginning needs no
    // restoring.
    if (config) setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
    if (home) setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace zantor
