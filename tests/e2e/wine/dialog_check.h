#pragma once
// The checks the Wine tests run inside a Win32 process, reported as "ok" / "not ok" lines.
#include <cstdint>
#include <string>
#include <vector>

namespace zantor::checks {

// Prints one check's outcome; a failure makes the program's exit code 1.
void report(bool good, const std::string& what, const std::string& detail = "");

// Opens both dialogs from this program's resources and checks them while they are open.
// `licence` is the licence text as the file holds it.
void checkDialogBehaviour(const std::vector<uint8_t>& licence);

}  // namespace zantor::checks
