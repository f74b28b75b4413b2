#include "frontends/headless/state_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/machine_state.h"
#include "frontends/common/atomic_file.h"
#include "frontends/headless/message_text.h"

namespace zantor::keys_tool {
namespace {

// A saved machine is a few kilobytes; anything much longer is not one, and is not read whole.
constexpr size_t kLongestStateFile = 1 << 20;

std::string about(const std::string& path, const std::string& what) {
    return "--state " + escapedFileName(path) + ": " + what;
}

}  // namespace

bool loadStateFile(Calculator& calc, const std::string& path, std::string& message) {
    // Not blocking: a pipe with no writer is refused below rather than waited on.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return true;  // a fresh machine, saved here at the end
        message = about(path, std::strerror(errno));
        return false;
    }
    std::string text;
    const char* fault = nullptr;
    int error = 0;
    struct stat info;
    if (fstat(fd, &info) != 0) {
        error = errno;
    } else if (!S_ISREG(info.st_mode)) {
        fault = "not a regular file";
    } else {
        char block[16384];
        ssize_t n = 0;
        while ((n = read(fd, block, sizeof block)) != 0) {
            if (n < 0) {
                if (errno == EINTR) continue;
                error = errno;
                break;
            }
            if (text.size() + static_cast<size_t>(n) > kLongestStateFile) {
                fault = "too long for a saved machine";
                break;
            }
            text.append(block, static_cast<size_t>(n));
        }
    }
    close(fd);
    if (fault != nullptr || error != 0) {
        message = about(path, fault != nullptr ? fault : std::strerror(error));
        return false;
    }
    std::string reason;
    if (!loadState(calc, text, reason)) {
        message = about(path, escapedForMessage(reason, reason.size()));
        return false;
    }
    return true;
}

bool saveStateFile(const Calculator& calc, const std::string& path, std::string& message) {
    std::string reason;
    const WriteStatus status = writeFileAtomically(path, saveState(calc), reason);
    if (status == WriteStatus::kOk) return true;
    message = std::string(status == WriteStatus::kRefused ? "--state: refusing "
                                                          : "--state: cannot write ") +
              escapedFileName(path) + ": " + reason;
    return false;
}

}  // namespace zantor::keys_tool
