/*
 * Finds the user's configuration folder and does small file work on UTF-8 paths, through Win32
 * calls on Windows and POSIX calls elsewhere. On Windows each path is widened just before the call
 * that takes it. Failures come back as false or a status, and `message` is written only on a
 * failure, so it means nothing after a success.
 */
#include "frontends/common/user_files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <windows.h>

#include "frontends/common/windows_text.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zantor {
namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';

// An empty text where the path is not UTF-8: the call on it then fails as on a missing file.
std::wstring wide(const std::string& text) {
    std::wstring out;
    return wideOfUtf8(text, out) ? out : std::wstring();
}

// Reads the thread's last error, so it must come before another Win32 call can replace it.
std::string systemError() {
    return systemErrorText(GetLastError());
}
#else
constexpr char kSeparator = '/';
#endif

}  // namespace

std::string userConfigFolder() {
#ifdef _WIN32
    const wchar_t* appData = _wgetenv(L"APPDATA");
    if (appData == nullptr || *appData == L'\0') return {};
    return pathIn(utf8OfWide(appData, -1), "PC Zantor");
#else
    // A relative XDG_CONFIG_HOME is invalid and is ignored, as the base directory rules say.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') return pathIn(config, "pc-zantor");
    const char* home = std::getenv("HOME");
    // HOME too must be absolute; an empty result tells the caller that no folder is known.
    if (home == nullptr || home[0] != '/') return {};
    return pathIn(pathIn(home, ".config"), "pc-zantor");
#endif
}

std::string pathIn(const std::string& folder, const char* name) {
    std::string path = folder;
    // A separator is added only where one is lacking: "/" and "a" give "/a", and an empty folder
    // gives the bare name. Windows accepts '/' as well, so it counts there too.
    if (!path.empty() && path.back() != kSeparator && path.back() != '/') path += kSeparator;
    return path + name;
}

bool makeFolders(const std::string& folder, std::string& message) {
    // Each folder from the top down; those that exist already are passed over.
    for (size_t at = folder.find_first_of("/\\", 1);; at = folder.find_first_of("/\\", at + 1)) {
        // The last round has `at` at npos, which makes `part` the whole folder: "/home/u/x" gives
        // "/home", "/home/u", "/home/u/x". Searching from index 1 keeps a leading slash from
        // yielding an empty part.
        const std::string part = folder.substr(0, at);
#ifdef _WIN32
        // "C:" names a drive, not a folder that can be made.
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
    // After kTooLong or a failed read this holds the part already read; it is the whole file only
    // with kOk.
    bytes.clear();
#ifdef _WIN32
    std::FILE* file = _wfopen(wide(path).c_str(), L"rb");
    if (file == nullptr) {
        if (errno == ENOENT) return ReadStatus::kMissing;
        message = std::strerror(errno);
        return ReadStatus::kFailed;
    }
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        if (bytes.size() + got > limit) {
            std::fclose(file);
            return ReadStatus::kTooLong;
        }
        bytes.append(buffer, got);
    }
    // fread gives 0 both at the end and on an error, so the stream is asked which, before it is
    // closed.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        message = "cannot be read";
        return ReadStatus::kFailed;
    }
    return ReadStatus::kOk;
#else
    // Not blocking: a pipe with no writer is refused below rather than waited on.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A file where a folder of the path should be holds no file of ours either.
        if (errno == ENOENT || errno == ENOTDIR) return ReadStatus::kMissing;
        message = std::strerror(errno);
        return ReadStatus::kFailed;
    }
    ReadStatus status = ReadStatus::kOk;
    struct stat info;
    // Asked of the open descriptor, not the path, so the file checked is the one read even if the
    // path is replaced meanwhile.
    if (fstat(fd, &info) != 0) {
        message = std::strerror(errno);
        status = ReadStatus::kFailed;
    } else if (!S_ISREG(info.st_mode)) {
        status = ReadStatus::kNotRegular;
    } else {
        char block[16384];
        ssize_t n = 0;
        while ((n = read(fd, block, sizeof block)) != 0) {
            if (n < 0) {
                // A signal came before any byte was read; nothing is lost by reading again.
                if (errno == EINTR) continue;
                message = std::strerror(errno);
                status = ReadStatus::kFailed;
                break;
            }
            // Tested before appending, so `bytes` never outgrows the limit: with a limit of 10, a
            // file of 10 bytes passes and one of 11 is too long.
            if (bytes.size() + static_cast<size_t>(n) > limit) {
                status = ReadStatus::kTooLong;
                break;
            }
            bytes.append(block, static_cast<size_t>(n));
        }
    }
    // The loop is left by break, not return, so that the descriptor is closed here.
    close(fd);
    return status;
#endif
}

bool fileExists(const std::string& path) {
#ifdef _WIN32
    return GetFileAttributesW(wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
#else
    struct stat info;
    // lstat does not follow a link, so a link whose target is gone still counts as existing.
    return lstat(path.c_str(), &info) == 0;
#endif
}

bool moveFile(const std::string& from, const std::string& to, std::string& message) {
#ifdef _WIN32
    // With no flags the move fails if `to` exists.
    if (MoveFileExW(wide(from).c_str(), wide(to).c_str(), 0)) return true;
    message = systemError();
#else
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    message = std::strerror(errno);
#endif
    return false;
}

}  // namespace zantor
