#pragma once
// What the box says when the kept machine fails the user: a save that did not happen, a kept
// file set aside at the start, a place that cannot hold the program's files. Each names the
// file and the system's reason (the problem line the kept machine gave).
#include <cstdint>
#include <string>
#include <string_view>

namespace zantor {

enum class KeepProblem : uint8_t {
    None,
    SetAside,    // the kept file did not load and was moved aside (or could not be)
    Unreadable,  // the settings could not be read: the start is fresh and keeps nothing
    Unsaved,     // the machine could not be written
    Unwritable,  // the choice could not be written: the place cannot hold a file
};
inline constexpr int kKeepProblemCount = 5;

// The box's text for `problem`, with the kept machine's line for it.
std::string keepNoticeText(KeepProblem problem, std::string_view line);

}  // namespace zantor
