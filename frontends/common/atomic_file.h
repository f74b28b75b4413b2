#pragma once
// Writing a whole file so that a reader, a crash or a full disk never sees half of it.
#include <string>
#include <string_view>

namespace zantor {

enum class WriteStatus { kOk, kRefused, kFailed };

// Writes bytes to path through a temporary file in the same folder, fsynced and renamed over
// the target only once complete. A target that exists and is not a regular file (device,
// folder, pipe) is refused before anything is written (kRefused); a symbolic link is followed
// to its file. On failure an existing file is left exactly as it was; message says why
// (strerror's text).
WriteStatus writeFileAtomically(const std::string& path, std::string_view bytes,
                                std::string& message);

}  // namespace zantor
