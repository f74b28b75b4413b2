#pragma once
// A fresh folder for one test's files, removed with all it holds when the test ends, and the
// two file helpers the file-writing tests read and plant files with. A test that fills a disk
// mounts a small tmpfs on the folder; it is taken off before the folder goes.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zantor {

inline std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

inline void put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class ScratchFolder {
  public:
    // prefix names the test in the folder's name, for one left behind by a crash.
    explicit ScratchFolder(const std::string& prefix) {
        std::string name = ::testing::TempDir() + prefix + "_XXXXXX";
        if (mkdtemp(name.data()) != nullptr) path_ = name + "/";
        EXPECT_FALSE(path_.empty()) << "mkdtemp: " << std::strerror(errno);
    }
    ~ScratchFolder() {
        if (mounted_) umount2(path_.c_str(), MNT_DETACH);
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder, with a closing slash.
    const std::string& path() const { return path_; }
    std::string in(const std::string& name) const { return path_ + name; }

    // A tmpfs of `size` ("16k") on the folder; false, with why in `reason`, where this user
    // may not mount one (only root may).
    bool mountTmpfs(const char* size, std::string& reason) {
        if (mount("tmpfs", path_.c_str(), "tmpfs", 0, ("size=" + std::string(size)).c_str()) != 0) {
            reason = std::string("mount: ") + std::strerror(errno) + " (a small tmpfs needs root)";
            return false;
        }
        mounted_ = true;
        return true;
    }

  private:
    std::string path_;
    bool mounted_ = false;
};

}  // namespace zantor
