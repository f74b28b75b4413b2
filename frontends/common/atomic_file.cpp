#include "frontends/common/atomic_file.h"

#include <cerrno>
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

// The temporary file sits beside the target, so the rename never crosses a file system. Its
// name starts with a dot and carries the target's (cut short: the whole must stay under the
// longest name a folder takes) and a number that differs between tries and processes.
constexpr size_t kLongestBaseInTemporaryName = 160;
constexpr int kTemporaryNameTries = 100;

size_t folderEnd(const std::string& path) {
#ifdef _WIN32
    const size_t slash = path.find_last_of("\\/");
    if (slash == std::string::npos) return path.size() >= 2 && path[1] == ':' ? 2 : 0;
#else
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return 0;
#endif
    return slash + 1;
}

std::string temporaryName(const std::string& path, unsigned long process, int attempt) {
    const size_t folder = folderEnd(path);
    std::string name;
    name.append(path, 0, folder).append(1, '.');
    name.append(path, folder, kLongestBaseInTemporaryName).append(1, '.');
    name.append(std::to_string(process)).append(1, '-').append(std::to_string(attempt));
    return name.append(".tmp");
}

#ifndef _WIN32

std::string errnoText(int error) {
    return std::strerror(error);
}

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return nullptr;
}

// Follows symbolic links to the file they name, which need not exist yet. False, with errno
// set, when a link cannot be read or the chain does not end.
bool followLinks(std::string& path) {
    constexpr int kMostLinks = 40;
    for (int hops = 0; hops < kMostLinks; ++hops) {
        struct stat info;
        if (lstat(path.c_str(), &info) != 0) return errno == ENOENT;
        if (!S_ISLNK(info.st_mode)) return true;
        std::string target(info.st_size > 0 ? static_cast<size_t>(info.st_size) + 1 : 256, '\0');
        const ssize_t n = readlink(path.c_str(), target.data(), target.size());
        if (n < 0) return false;
        target.resize(static_cast<size_t>(n));
        path =
            !target.empty() && target[0] == '/' ? target : path.substr(0, folderEnd(path)) + target;
    }
    errno = ELOOP;
    return false;
}

bool writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

WriteStatus fail(std::string& message, int error, const std::string& temporary = {}) {
    if (!temporary.empty()) unlink(temporary.c_str());
    message = errnoText(error);
    return WriteStatus::kFailed;
}

}  // namespace

WriteStatus writeFileAtomically(const std::string& path, std::string_view bytes,
                                std::string& message) {
    message.clear();
    if (path.empty()) return fail(message, ENOENT);
    std::string target = path;
    if (!followLinks(target)) return fail(message, errno);

    struct stat existing;
    const bool exists = stat(target.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) return fail(message, errno);
    if (exists && !S_ISREG(existing.st_mode)) {
        const char* kind = kindOf(existing.st_mode);
        message = kind != nullptr ? std::string("not a regular file but ") + kind
                                  : std::string("not a regular file");
        return WriteStatus::kRefused;
    }
    // A file its owner made read-only is not replaced behind their back, though the folder
    // would allow the rename.
    if (exists && access(target.c_str(), W_OK) != 0) return fail(message, errno);

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < kTemporaryNameTries; ++attempt) {
        temporary = temporaryName(target, static_cast<unsigned long>(getpid()), attempt);
        // 0666 less the umask, as any new file; an existing file's own mode replaces it below.
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return fail(message, errno);
    }
    if (fd < 0) return fail(message, EEXIST);

    if (exists) {
        // The replacement keeps the file's owner (where we may set it) and its permissions.
        if (fchown(fd, existing.st_uid, existing.st_gid) != 0) {
            // Not ours to give away: the file becomes the writer's, as any rewrite would.
        }
        if (fchmod(fd, existing.st_mode & 07777) != 0) {
            const int error = errno;
            close(fd);
            return fail(message, error, temporary);
        }
    }
    if (!writeAll(fd, bytes) || fsync(fd) != 0) {
        const int error = errno;
        close(fd);
        return fail(message, error, temporary);
    }
    if (close(fd) != 0) return fail(message, errno, temporary);
    if (rename(temporary.c_str(), target.c_str()) != 0) return fail(message, errno, temporary);

    // The rename itself reaches the disk with the folder's own sync (where the folder opens).
    const std::string folder = target.substr(0, folderEnd(target));
    const int folderFd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (folderFd >= 0) {
        fsync(folderFd);
        close(folderFd);
    }
    return WriteStatus::kOk;
}

#else  // _WIN32

WriteStatus fail(std::string& message, DWORD error, const std::wstring& temporary = {}) {
    if (!temporary.empty()) DeleteFileW(temporary.c_str());
    message = systemErrorText(error);
    return WriteStatus::kFailed;
}

// For an existing target: refuses what is not a file on a disk (a folder, a device such as
// NUL or CON, a pipe) and follows a link to the file it names.
WriteStatus checkExisting(std::wstring& target, std::string& message) {
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES && GetLastError() == ERROR_FILE_NOT_FOUND) {
        return WriteStatus::kOk;  // a new file
    }
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        message = "not a regular file but a folder";
        return WriteStatus::kRefused;
    }
    const HANDLE handle =
        CreateFileW(target.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND ? WriteStatus::kOk : fail(message, error);
    }
    WriteStatus status = WriteStatus::kOk;
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        message = "not a regular file but a device";
        status = WriteStatus::kRefused;
    } else if (attributes != INVALID_FILE_ATTRIBUTES &&
               (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        // A link is replaced by its file's new contents, not by a file of its own.
        constexpr DWORD kLongest = 32768;
        std::wstring resolved(kLongest, L'\0');
        const DWORD length =
            GetFinalPathNameByHandleW(handle, resolved.data(), kLongest, FILE_NAME_NORMALIZED);
        if (length > 0 && length < kLongest) target.assign(resolved.data(), length);
    }
    CloseHandle(handle);
    return status;
}

}  // namespace

WriteStatus writeFileAtomically(const std::string& path, std::string_view bytes,
                                std::string& message) {
    message.clear();
    std::wstring target;
    if (!wideOfUtf8(path, target)) return fail(message, ERROR_INVALID_NAME);
    const WriteStatus existing = checkExisting(target, message);
    if (existing != WriteStatus::kOk) return existing;

    const std::string targetUtf8 = utf8OfWide(target.data(), static_cast<int>(target.size()));
    std::wstring temporary;
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (int attempt = 0; handle == INVALID_HANDLE_VALUE && attempt < kTemporaryNameTries;
         ++attempt) {
        if (!wideOfUtf8(temporaryName(targetUtf8, GetCurrentProcessId(), attempt), temporary)) {
            return fail(message, ERROR_INVALID_NAME);
        }
        handle = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) {
            return fail(message, GetLastError());
        }
    }
    if (handle == INVALID_HANDLE_VALUE) return fail(message, ERROR_FILE_EXISTS);

    size_t done = 0;
    while (done < bytes.size()) {
        constexpr size_t kChunk = 1 << 20;
        const DWORD chunk =
            static_cast<DWORD>(bytes.size() - done < kChunk ? bytes.size() - done : kChunk);
        DWORD written = 0;
        if (!WriteFile(handle, bytes.data() + done, chunk, &written, nullptr) || written == 0) {
            const DWORD error = GetLastError();
            CloseHandle(handle);
            return fail(message, error == ERROR_SUCCESS ? ERROR_WRITE_FAULT : error, temporary);
        }
        done += written;
    }
    if (!FlushFileBuffers(handle)) {
        const DWORD error = GetLastError();
        CloseHandle(handle);
        return fail(message, error, temporary);
    }
    if (!CloseHandle(handle)) return fail(message, GetLastError(), temporary);
    if (!MoveFileExW(temporary.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return fail(message, GetLastError(), temporary);
    }
    return WriteStatus::kOk;
}

#endif

}  // namespace zantor
