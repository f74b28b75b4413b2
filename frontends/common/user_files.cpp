#include "frontends/common/user_files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace zantor {
namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';

std::string utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.pop_back();  // the terminating zero
    return out;
}

std::wstring wide(const std::string& text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    if (size <= 1) return {};
    std::wstring out(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, out.data(), size);
    out.pop_back();
    return out;
}

std::string systemError() {
    return "error " + std::to_string(GetLastError());
}

std::FILE* openForReading(const std::string& path) {
    return _wfopen(wide(path).c_str(), L"rb");
}
#else
constexpr char kSeparator = '/';

std::FILE* openForReading(const std::string& path) {
    return std::fopen(path.c_str(), "rb");
}
#endif

}  // namespace

std::string userConfigFolder() {
#ifdef _WIN32
    const wchar_t* appData = _wgetenv(L"APPDATA");
    if (appData == nullptr || *appData == L'\0') return {};
    return pathIn(utf8(appData), "PC Zantor");
#else
    // A relative XDG_CONFIG_HOME is invalid and is ignored, as the base directory rules say.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') return pathIn(config, "pc-zantor");
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') return {};
    return pathIn(pathIn(home, ".config"), "pc-zantor");
#endif
}

std::string pathIn(const std::string& folder, const char* name) {
    std::string path = folder;
    if (!path.empty() && path.back() != kSeparator && path.back() != '/') path += kSeparator;
    return path + name;
}

bool makeFolders(const std::string& folder, std::string& message) {
    // Each folder from the top down; those that exist already are passed over.
    for (size_t at = folder.find_first_of("/\\", 1);; at = folder.find_first_of("/\\", at + 1)) {
        const std::string part = folder.substr(0, at);
#ifdef _WIN32
        const bool drive = part.size() == 2 && part[1] == ':';
        if (!drive && !CreateDirectoryW(wide(part).c_str(), nullptr) &&
            GetLastError() != ERROR_ALREADY_EXISTS) {
            message = part + ": " + systemError();
            return false;
        }
#else
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            message = part + ": " + std::strerror(errno);
            return false;
        }
#endif
        if (at == std::string::npos) return true;
    }
}

ReadStatus readSmallFile(const std::string& path, size_t limit, std::string& bytes,
                         std::string& message) {
    std::FILE* file = openForReading(path);
    if (file == nullptr) {
        if (errno == ENOENT) return ReadStatus::kMissing;
        message = std::strerror(errno);
        return ReadStatus::kFailed;
    }
    bytes.clear();
    char buffer[4096];
    bool tooLong = false;
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        if (bytes.size() + got > limit) {
            tooLong = true;
            break;
        }
        bytes.append(buffer, got);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (tooLong || failed) {
        message = tooLong ? "larger than " + std::to_string(limit) + " bytes" : "cannot be read";
        return ReadStatus::kFailed;
    }
    return ReadStatus::kOk;
}

bool fileExists(const std::string& path) {
#ifdef _WIN32
    return GetFileAttributesW(wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
#else
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
#endif
}

bool moveFile(const std::string& from, const std::string& to, std::string& message) {
#ifdef _WIN32
    if (MoveFileExW(wide(from).c_str(), wide(to).c_str(), 0)) return true;
    message = systemError();
#else
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    message = std::strerror(errno);
#endif
    return false;
}

}  // namespace zantor
