#pragma once
// The whole machine as a versioned text, one field per line, for keeping it between runs and for
// reading in a bug report:
//
//   pc-zantor-state 2
//   shift none
//   prefix rcl
//   storage 0 0 0 0 0 0 0 0 0 0
//   ...
//   display.cells "       360.00"
//   ...
//   end
//
// Everything a user could recall or see is in it: the registers, the financial and statistical
// registers, the cash flows, the waiting operations, the K constant, the shift and prefix (both
// change what the next key does), DISP and the marks, and the display with the number being
// keyed. A key held down is not: the text is of the machine between presses.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/calculator.h"

namespace zantor {

// The first line of every saved state, with the format's version: a change of its fields
// brings a new version. The writer writes the newest; the reader reads every one up to it.
inline constexpr int kStateVersion = 2;
inline constexpr std::string_view kStateHeader = "pc-zantor-state 2";

// The longest text the reader takes: far beyond any the writer makes.
inline constexpr size_t kLongestStateText = 1 << 16;

// The machine as text. A machine that is off (or not loaded) is written as a fresh one: OFF
// leaves nothing behind to come back to.
std::string saveState(const Calculator& calc);

// Loads a text written by saveState, of this version or an earlier one. All or nothing: on
// any fault the machine is left fresh and `reason` holds one line saying what is wrong, its
// bytes from the text escaped (engine/escaped_text.h); returns false.
bool loadState(Calculator& calc, std::string_view text, std::string& reason);

// Puts the machine as a new one starts: on, every register and the display as after reset, and
// DISP 2 with the point as the decimal mark.
void makeFresh(Calculator& calc);

}  // namespace zantor
