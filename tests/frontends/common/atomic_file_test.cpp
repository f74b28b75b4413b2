// The file writer: a file is replaced whole or not at all, and what is not a file is refused.
#include "frontends/common/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace zantor {
namespace {

// Bytes that differ from place to place, so a file cut short or shifted shows.
std::string pattern(size_t size, char seed) {
    // i * 7 alone repeats every 256 bytes, as 7 * 256 is a multiple of 256. Adding i / 251 breaks
    // that: byte 0 is seed, byte 256 is seed + 1, so a block moved by 256 bytes does not match.
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(seed + i * 7 + i / 251);
    return bytes;
}

// Gives the names in the order of readdir, which is not sorted, and an empty list for a folder
// that cannot be opened.
std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        closedir(dir);
    }
    return names;
}

// Each test gets its own scratch folder, so a listing of it shows just what that test and the
// writer made.
class AtomicFileTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(scratch.path().empty()); }
    std::string in(const std::string& name) const { return scratch.in(name); }
    // Only the named files are left: no temporary file stays behind.
    void expectOnly(std::vector<std::string> names) {
        // Both lists are sorted first, since readdir promises no order and the tests name files in
        // the order they make them.
        std::vector<std::string> found = entries(scratch.path());
        std::sort(found.begin(), found.end());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(found, names);
    }

    ScratchFolder scratch{"atomic_file"};
};

TEST_F(AtomicFileTest, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
    std::string message;
    const std::string path = in("face.png");
    ASSERT_EQ(writeFileAtomically(path, pattern(70000, 'a'), message), WriteStatus::kOk) << message;
    EXPECT_EQ(contents(path), pattern(70000, 'a'));
    // Set between two writes: a replacement made as a new file would come out with the default
    // permissions, commonly 0644, unless the writer carries 0640 over.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(writeFileAtomically(path, "short", message), WriteStatus::kOk) << message;
    // Five bytes over 70000: writing into the old file without cutting it would leave the old tail
    // behind them.
    EXPECT_EQ(contents(path), "short");
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // The mask drops the file type bits of st_mode and keeps the permission, set-id and sticky
    // bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    ASSERT_EQ(writeFileAtomically(path, "", message), WriteStatus::kOk) << message;
    EXPECT_EQ(contents(path), "");
    expectOnly({"face.png"});
}

TEST_F(AtomicFileTest, ALinkIsFollowedToItsFileAndStaysALink) {
    std::string message;
    put(in("real.txt"), "old");
    // The target is relative, so it must be resolved from the folder of the link, not from the
    // working folder of the test.
    ASSERT_EQ(symlink("real.txt", in("link").c_str()), 0);
    ASSERT_EQ(writeFileAtomically(in("link"), "new", message), WriteStatus::kOk) << message;
    EXPECT_EQ(contents(in("real.txt")), "new");
    struct stat info;
    // lstat looks at the link itself, where stat would follow it. A writer that renamed its new
    // file onto the name it was given would leave a regular file here.
    ASSERT_EQ(lstat(in("link").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    // A link to a file not there yet makes that file.
    ASSERT_EQ(symlink("later.txt", in("dangling").c_str()), 0);
    ASSERT_EQ(writeFileAtomically(in("dangling"), "made", message), WriteStatus::kOk) << message;
    EXPECT_EQ(contents(in("later.txt")), "made");
    ASSERT_EQ(lstat(in("dangling").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    expectOnly({"real.txt", "link", "later.txt", "dangling"});
}

TEST_F(AtomicFileTest, WhatIsNotARegularFileIsRefusedAndLeftAlone) {
    std::string message;
    ASSERT_EQ(mkfifo(in("pipe").c_str(), 0600), 0);
    ASSERT_EQ(mkdir(in("folder").c_str(), 0700), 0);
    ASSERT_EQ(symlink("pipe", in("to-pipe").c_str()), 0);
    ASSERT_EQ(symlink("folder", in("to-folder").c_str()), 0);
    for (const char* name : {"pipe", "folder", "to-pipe", "to-folder"}) {
        // A pipe with no reader would block an open for writing: refusal comes first.
        EXPECT_EQ(writeFileAtomically(in(name), "x", message), WriteStatus::kRefused) << name;
        EXPECT_NE(message.find("not a regular file"), std::string::npos) << message;
    }
    struct stat info;
    ASSERT_EQ(lstat(in("pipe").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    // A temporary file made inside the refused folder would show here, not in the listing of the
    // scratch folder below.
    EXPECT_TRUE(entries(in("folder")).empty());
    expectOnly({"pipe", "folder", "to-pipe", "to-folder"});
}

// The device with the numbers of the full device: were it opened, every write would fail; were
// it replaced, the system would lose it.
TEST_F(AtomicFileTest, ADeviceAndALinkToItAreRefusedAndStayDevices) {
    if (mknod(in("full").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        GTEST_SKIP() << "mknod: " << std::strerror(errno) << " (device nodes need root)";
    }
    ASSERT_EQ(symlink("full", in("to-full").c_str()), 0);
    std::string message;
    for (const char* name : {"full", "to-full"}) {
        EXPECT_EQ(writeFileAtomically(in(name), "x", message), WriteStatus::kRefused) << name;
        EXPECT_EQ(message, "not a regular file but a character device");
    }
    struct stat info;
    ASSERT_EQ(lstat(in("full").c_str(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    // st_rdev holds the device numbers, so another device put in its place would show, not just a
    // change of type.
    EXPECT_EQ(info.st_rdev, makedev(1, 7));
    ASSERT_EQ(lstat(in("to-full").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    expectOnly({"full", "to-full"});
}

TEST_F(AtomicFileTest, AReadOnlyFileIsNotReplaced) {
    // Permission bits do not stop root, so the write would succeed there.
    if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
    put(in("kept"), "old");
    // Renaming over a file needs write permission on its folder, not on the file. Mode 0444 alone
    // would not stop a replacement, so the refusal has to come from a check of the file itself.
    ASSERT_EQ(chmod(in("kept").c_str(), 0444), 0);
    std::string message;
    EXPECT_EQ(writeFileAtomically(in("kept"), "new", message), WriteStatus::kFailed);
    EXPECT_EQ(message, std::strerror(EACCES));
    EXPECT_EQ(contents(in("kept")), "old");
    expectOnly({"kept"});
}

TEST_F(AtomicFileTest, AMissingFolderFailsWithTheSystemsReason) {
    std::string message;
    EXPECT_EQ(writeFileAtomically(in("no/such/folder.png"), "x", message), WriteStatus::kFailed);
    EXPECT_EQ(message, std::strerror(ENOENT));
    EXPECT_EQ(writeFileAtomically("", "x", message), WriteStatus::kFailed);
    // The missing folders of the path are not made on the way, and the empty name leaves nothing
    // behind either.
    expectOnly({});
}

// Runs the writer in a child process whose files may not grow past `limit` bytes, as a disk
// about to fill would stop it, and gives back its status and message.
WriteStatus writeUnderSizeLimit(const std::string& path, const std::string& bytes, rlim_t limit,
                                std::string& message) {
    // A child is used because a lowered hard limit cannot be raised again without privilege and
    // would hold for the tests that follow. It answers through the pipe with one digit for the
    // status, then the message.
    int channel[2];
    // kOk stands for a run that gave no answer: the caller expects kFailed, so its check fails
    // instead of passing unnoticed.
    if (pipe(channel) != 0) return WriteStatus::kOk;
    const pid_t pid = fork();
    if (pid == 0) {
        close(channel[0]);
        std::signal(SIGXFSZ, SIG_IGN);  // an oversize write then fails with EFBIG
        const rlimit size{limit, limit};
        setrlimit(RLIMIT_FSIZE, &size);
        std::string text;
        const WriteStatus status = writeFileAtomically(path, bytes, text);
        // One character holds the status as long as its number is below 10; the parent takes it
        // off again with text[0] - '0'.
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(status)));
        if (write(channel[1], text.data(), text.size()) < 0) _exit(2);
        // _exit skips the exit handlers and the flushing of stdio buffers copied from the parent,
        // which would print test output twice.
        _exit(0);
    }
    // While the parent holds a write end itself, read would not reach the end of the pipe and the
    // loop would hang.
    close(channel[1]);
    std::string text;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(channel[0], buffer, sizeof buffer)) > 0) text.append(buffer, n);
    close(channel[0]);
    // Waiting comes after the reading, so a child blocked on a full pipe cannot hold up both
    // sides.
    waitpid(pid, nullptr, 0);
    if (text.empty()) return WriteStatus::kOk;
    message = text.substr(1);
    return static_cast<WriteStatus>(text[0] - '0');
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheOldFileByteForByte) {
    const std::string path = in("face.png");
    const std::string old = pattern(8000, 'q');
    put(path, old);
    std::string message;
    // The old 8000 bytes fit under 16384 and the new 100000 do not, so the write can begin and
    // then fail partway.
    EXPECT_EQ(writeUnderSizeLimit(path, pattern(100000, 'z'), 16384, message),
              WriteStatus::kFailed);
    EXPECT_EQ(message, std::strerror(EFBIG));
    EXPECT_EQ(contents(path), old);
    expectOnly({"face.png"});
}

TEST_F(AtomicFileTest, AFullDiskLeavesTheOldFileByteForByte) {
    if (std::string reason; !scratch.mountTmpfs("64k", reason)) GTEST_SKIP() << reason;
    const std::string path = in("face.png");
    const std::string old = pattern(8000, 'q');
    // Put after the mount, which would hide a file already in the folder.
    put(path, old);
    ASSERT_EQ(contents(path), old);
    std::string message;
    // 200000 bytes cannot fit in 64 KiB, even with the old file gone.
    EXPECT_EQ(writeFileAtomically(path, pattern(200000, 'z'), message), WriteStatus::kFailed);
    EXPECT_EQ(message, std::strerror(ENOSPC));
    EXPECT_EQ(contents(path), old);
    expectOnly({"face.png"});
    // With room again the same writer succeeds.
    EXPECT_EQ(writeFileAtomically(path, pattern(20000, 'z'), message), WriteStatus::kOk);
    // The 20000 new bytes fit beside the 8000 old ones, provided the failed attempt gave its space
    // back.
    EXPECT_EQ(contents(path), pattern(20000, 'z'));
    expectOnly({"face.png"});
}

}  // namespace
}  // namespace zantor
