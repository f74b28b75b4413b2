#pragma once
// The tape as text for the windows and zantor-keys: one line as shown, the whole tape for
// Copy tape (keys, a tab, the result: two columns when pasted into a spreadsheet) and for
// Save tape (a plain text file, written whole or not at all).
#include <string>
#include <string_view>

#include "engine/calculator.h"
#include "engine/tape_ring.h"
#include "frontends/common/atomic_file.h"

namespace zantor {

// Line i, 0 the oldest, as "keys: result": at most kTapeLineLength characters.
std::string tapeLineText(const TapeRing& tape, int i);

// Every line, oldest first, "keys\tresult" and a line end each; empty with no tape.
std::string tapeCopyText(const Calculator& calc);

// Every line as tapeLineText writes it and a line end each; empty with no tape.
std::string tapeFileText(const Calculator& calc);

// Writes tapeFileText to path through the atomic writer (see writeFileAtomically).
WriteStatus saveTapeFile(const Calculator& calc, const std::string& path, std::string& message);

}  // namespace zantor
