// --screenshot and the files it may meet: an old picture survives a failed write, and what is
// not a file (a device, a folder, a pipe, a link to one) is refused before anything is written.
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

#include "run_tool.h"
#include "support/scratch_folder.h"

namespace zantor::testing {
namespace {

// A file shorter than the signature compares unequal, so it needs no length check of its own.
bool isPng(const std::string& path) {
    return contents(path).compare(0, 8, "\x89PNG\r\n\x1a\n") == 0;
}

class ScreenshotFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(scratch.path().empty());
        // One trial picture finds out whether the tool can write PNG at all. Only that one message
        // skips the test; a probe that fails in another way lets the test go on and show it.
        const ToolRun probe = runTool({"--screenshot", in("probe.png"), "1"});
        if (probe.status == 1 && probe.err.find("no PNG writer") != std::string::npos) {
            GTEST_SKIP() << probe.err;
        }
        std::remove(in("probe.png").c_str());
    }
    std::string in(const std::string& name) const { return scratch.in(name); }
    ToolRun screenshot(const std::string& name) {
        return runTool({"--screenshot", in(name), "1", "+", "2"});
    }
    // Expects status 2, where a write that fails gives 1, and no display on standard output. For a
    // link the message must give the link's own name with the kind of what it points to.
    void expectRefused(const std::string& name, const std::string& kind) {
        const ToolRun run = screenshot(name);
        EXPECT_EQ(run.status, 2) << name;
        EXPECT_EQ(run.out, "") << name;
        EXPECT_EQ(run.err, "zantor-keys: --screenshot: refusing " + in(name) +
                               ": not a regular file but " + kind + "\n");
    }

    ScratchFolder scratch{"zantor_keys_files"};
};

TEST_F(ScreenshotFilesTest, ADeviceAndALinkToItAreRefusedAndKept) {
    // The numbers of the full device: a write there fails, and the system's own must never go.
    if (mknod(in("full").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        GTEST_SKIP() << "mknod: " << std::strerror(errno) << " (device nodes need root)";
    }
    ASSERT_EQ(symlink(in("full").c_str(), in("to-full").c_str()), 0);
    expectRefused("full", "a character device");
    expectRefused("to-full", "a character device");
    struct stat info;
    // lstat does not follow links, so it shows whether the node itself or the link itself was
    // replaced. The device numbers are compared too, since another character device would also
    // pass S_ISCHR.
    ASSERT_EQ(lstat(in("full").c_str(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    EXPECT_EQ(info.st_rdev, makedev(1, 7));
    ASSERT_EQ(lstat(in("to-full").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST_F(ScreenshotFilesTest, AFolderAndAPipeAreRefusedAndKept) {
    ASSERT_EQ(mkdir(in("folder").c_str(), 0700), 0);
    // Nobody reads from this pipe, so a plain open for writing would block. A tool that opened it
    // before looking at its type would hang the test in waitpid.
    ASSERT_EQ(mkfifo(in("pipe").c_str(), 0600), 0);
    expectRefused("folder", "a folder");
    expectRefused("pipe", "a pipe");
    struct stat info;
    ASSERT_EQ(lstat(in("pipe").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(ScreenshotFilesTest, ALinkToAFileWritesTheFileAndStaysALink) {
    std::ofstream(in("real.png")) << "old";
    // The target is relative, so it is looked up in the link's folder and not in the working
    // directory of the tool.
    ASSERT_EQ(symlink("real.png", in("link.png").c_str()), 0);
    const ToolRun run = screenshot("link.png");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(isPng(in("real.png")));
    struct stat info;
    // Renaming a new file over the link's name would leave a regular file here and the old bytes
    // in real.png.
    ASSERT_EQ(lstat(in("link.png").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST_F(ScreenshotFilesTest, AFullDiskLeavesAnOldPictureByteForByte) {
    // Room for the old file and not for a whole new picture.
    if (std::string reason; !scratch.mountTmpfs("16k", reason)) GTEST_SKIP() << reason;
    std::string old(8000, '\0');
    // 31 * i alone repeats every 256 bytes. Adding i / 256 shifts each block by one, so byte 0 is
    // 0 and byte 256 is 1, and a block that is lost or moved shows in the comparison.
    for (size_t i = 0; i < old.size(); ++i) old[i] = static_cast<char>(i * 31 + i / 256);
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // before the next line reads it.
    std::ofstream(in("face.png"), std::ios::binary) << old;
    ASSERT_EQ(contents(in("face.png")), old);
    const ToolRun run = screenshot("face.png");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "zantor-keys: --screenshot: cannot write " + in("face.png") +
                           ": No space left on device\n");
    EXPECT_EQ(contents(in("face.png")), old);
    // ls -A counts names that begin with a dot as well, so a hidden leftover would make the count
    // 2.
    EXPECT_EQ(std::system(("test $(ls -A '" + scratch.path() + "' | wc -l) = 1").c_str()), 0)
        << "no temporary file is left";
}

}  // namespace
}  // namespace zantor::testing
