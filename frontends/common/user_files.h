#pragma once
// The few file operations the desktop programs need beyond writeFileAtomically, on UTF-8
// paths: the user's configuration folder, making a folder, reading a small file, moving one.
#include <string>

namespace zantor {

// The program's folder in the user's configuration: $XDG_CONFIG_HOME/pc-zantor (by default
// ~/.config/pc-zantor), or %APPDATA%\PC Zantor on Windows. Empty when neither the variable nor
// a home folder is known. The folder need not exist.
std::string userConfigFolder();

// Joins a folder and a file name with the system's separator.
std::string pathIn(const std::string& folder, const char* name);

// Makes the folder and any folders above it that are missing (only the user may enter them).
bool makeFolders(const std::string& folder, std::string& message);

// kMissing: no such file (or a file stands where a folder of the path should be);
// kNotRegular: a folder, device or pipe (never waited on); kTooLong: over the limit; kFailed:
// the system's reason in the message.
enum class ReadStatus { kOk, kMissing, kNotRegular, kTooLong, kFailed };
// Reads a whole file of at most `limit` bytes.
ReadStatus readSmallFile(const std::string& path, size_t limit, std::string& bytes,
                         std::string& message);

bool fileExists(const std::string& path);

// Renames `from` to `to`, which must not exist.
bool moveFile(const std::string& from, const std::string& to, std::string& message);

}  // namespace zantor
