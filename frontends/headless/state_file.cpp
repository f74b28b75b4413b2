#include "frontends/headless/state_file.h"

#include "engine/machine_state.h"
#include "frontends/common/atomic_file.h"
#include "frontends/common/user_files.h"
#include "frontends/headless/message_text.h"

namespace zantor::keys_tool {
namespace {

// A saved machine is a few kilobytes, and some hundreds with a full tape; anything longer than
// the reader takes is not one, and is not read whole.
constexpr size_t kLongestStateFile = kLongestStateText;

std::string about(const std::string& path, const std::string& what) {
    return "--state " + escapedFileName(path) + ": " + what;
}

}  // namespace

bool loadStateFile(Calculator& calc, const std::string& path, std::string& message) {
    std::string text;
    std::string reason;
    switch (readSmallFile(path, kLongestStateFile, text, reason)) {
        case ReadStatus::kOk:
            break;
        case ReadStatus::kMissing:
            return true;  // a fresh machine, saved here at the end
        case ReadStatus::kNotRegular:
            message = about(path, "not a regular file");
            return false;
        case ReadStatus::kTooLong:
            message = about(path, "too long for a saved machine");
            return false;
        case ReadStatus::kFailed:
            message = about(path, reason);
            return false;
    }
    // The reason comes escaped from the reader.
    if (!loadState(calc, text, reason)) {
        message = about(path, reason);
        return false;
    }
    return true;
}

bool saveStateFile(const Calculator& calc, const std::string& path, std::string& message) {
    std::string reason;
    const WriteStatus status = writeFileAtomically(path, saveState(calc), reason);
    if (status == WriteStatus::kOk) return true;
    // A refusal and a failed write differ only in the opening words; both end with the path and
    // the reason.
    message = std::string(status == WriteStatus::kRefused ? "--state: refusing "
                                                          : "--state: cannot write ") +
              escapedFileName(path) + ": " + reason;
    return false;
}

}  // namespace zantor::keys_tool
