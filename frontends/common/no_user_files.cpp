// The file operations for a build with no files of its own: the page keeps its machine in the
// browser's storage, and its program core is given no folder, so the kept machine never asks
// for a file (KeptMachine touches none with an empty folder). Every operation here says so
// rather than pull the C library's file code into the module.
#include "frontends/common/atomic_file.h"
#include "frontends/common/user_files.h"

namespace zantor {
namespace {

constexpr const char* kNoFiles = "this build keeps no files";

}  // namespace

std::string userConfigFolder() {
    return {};
}

std::string pathIn(const std::string& folder, const char* name) {
    std::string path = folder;
    if (!path.empty() && path.back() != '/') path += '/';
    return path + name;
}

bool makeFolders(const std::string&, std::string& message) {
    message = kNoFiles;
    return false;
}

ReadStatus readSmallFile(const std::string&, size_t, std::string&, std::string&) {
    return ReadStatus::kMissing;
}

bool fileExists(const std::string&) {
    return false;
}

bool moveFile(const std::string&, const std::string&, std::string& message) {
    message = kNoFiles;
    return false;
}

WriteStatus writeFileAtomically(const std::string&, std::string_view, std::string& message) {
    message = kNoFiles;
    return WriteStatus::kFailed;
}

}  // namespace zantor
