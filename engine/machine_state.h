#pragma once
// The whole machine as a versioned text, one field per line, for keeping it between runs and for
// reading in a bug report:
//
//   pc-zantor-state 3
//   shift none
//   prefix rcl
//   storage 0 0 0 0 0 0 0 0 0 0
//   ...
//   display.cells "       360.00"
//   ...
//   tape 1
//   tape.line 360 N<TAB>360.00
//   end
//
// Everything a user could recall or see is in it: the registers, the financial and statistical
// registers, the cash flows, the waiting operations, the K constant, the shift and prefix (both
// change what the next key does), DISP and the marks, and the display with the number being
// keyed; and the tape, the user's record of the keys (engine/state_tape.h). A key held down is
// not: the text is of the machine between presses.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/calculator.h"

namespace zantor {

// The first line of every saved state is this name, a space and the format's version. A
// change of the fields or sections is a new version: the writer writes the newest, the reader
// reads every one up to it (an older text loads as the newest would hold it) and refuses a
// later one. Version 2 brought the statistics sums about the mean, version 3 the tape.
inline constexpr std::string_view kStateHeaderName = "pc-zantor-state";
inline constexpr int kStateVersion = 3;
inline constexpr std::string_view kStateHeader = "pc-zantor-state 3";
static_assert(kStateHeader.substr(0, kStateHeaderName.size()) == kStateHeaderName &&
              kStateHeader.substr(kStateHeaderName.size()) == " 3" && kStateVersion == 3);

// The longest text the reader takes: far beyond the machine and a full tape.
inline constexpr size_t kLongestStateText = 1 << 20;

// The machine as text. A machine that is off (or not loaded) is written as a fresh one: OFF
// leaves nothing behind to come back to but the tape, which OFF leaves as it is.
std::string saveState(const Calculator& calc);

// Loads a text written by saveState (of this version or an earlier one). All or nothing for
// the machine: on any fault in it the machine is left fresh, with no tape, and `reason` holds
// one line saying what is wrong, its bytes from the text escaped (engine/escaped_text.h);
// returns false. A fault in the tape's section alone drops the tape: the machine loads, and
// `reason` says why the tape is gone (otherwise it is empty).
bool loadState(Calculator& calc, std::string_view text, std::string& reason);

// Puts the machine as a new one starts: on, every register and the display as after reset,
// DISP 2 with the point as the decimal mark, and an empty tape.
void makeFresh(Calculator& calc);

}  // namespace zantor
