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

struct TapeSectionLine {
    std::string_view name;
    std::string_view value;
    int number = 0;  // the line's number in the text, for the reason
};

// Appends the section for calc's tape (a count of 0 where it has none).
void writeTape(const Calculator& calc, std::string& out);

// Reads the section's lines (in the order the text gives them; `more` counts those past
// kTapeCapacity + 1 that were not kept) into calc's tape. On a fault the tape is left empty
// and `reason` says what was wrong; returns false.
bool readTape(Calculator& calc, std::span<const TapeSectionLine> lines, size_t more,
              std::string& reason);

}  // namespace zantor::state
