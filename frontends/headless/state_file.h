#pragma once
// --state FILE: the machine kept in a file from one run to the next.
#include <string>

#include "engine/calculator.h"

namespace zantor::keys_tool {

// Loads the machine from the file at `path`; a file that is not there leaves a fresh machine.
// False, with a message naming the file and what is wrong, when it is not a regular file,
// cannot be read or holds no good saved machine (then the machine is fresh).
bool loadStateFile(Calculator& calc, const std::string& path, std::string& message);

// Writes the machine in place of the file at `path`, whole or not at all. False, with a
// message, when it was not written: the file is refused (not a regular file) or the write
// failed (the old file is left as it was).
bool saveStateFile(const Calculator& calc, const std::string& path, std::string& message);

}  // namespace zantor::keys_tool
