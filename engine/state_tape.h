#pragma once
// The tape's section of the saved state, after the machine's fields:
//
//   tape 2
//   tape.line 2 +<TAB>2.00
//   tape.line 3 =<TAB>5.00
//
// the count, then each line oldest first, its keys and result with a tab between. The tape
// is the user's record beside the machine: a section that is not right is dropped and the
// machine loads without it.
#include <span>
#include <string>
#include <string_view>

#include "engine/calculator.h"

namespace zantor::state {

// The first version of the saved state with a tape section, after the statistics sums about
// the mean (kVersionStatMoments).
inline constexpr int kTapeSinceVersion = 3;

// Whether a line of that name belongs to the tape's section.
bool isTapeFieldName(std::string_view name);

// A "name value" line of the text.
struct StateLine {
    std::string_view name;
    std::string_view value;
    int number = 0;  // the line's number in the text, for the reason
};

// Starts `reason` for a fault in `line`, "line 7 (memory): ", its name escaped; returns it for
// the rest to be added.
std::string& lineFault(std::string& reason, const StateLine& line);

// Appends the section for calc's tape (a count of 0 where it has none).
void writeTape(const Calculator& calc, std::string& out);

// Reads the section's lines (in the order the text gives them; `more` counts those past
// kTapeCapacity + 1 that were not kept) into calc's tape. On a fault the tape is left empty
// and `reason` says what was wrong; returns false.
bool readTape(Calculator& calc, std::span<const StateLine> lines, size_t more, std::string& reason);

}  // namespace zantor::state
