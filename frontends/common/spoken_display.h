#pragma once
// The display as a screen reader says it and braille shows it: the number as shown, in full
// ("Display is minus 599.55"), each message as the words it stands for, then the lit
// annunciators and tags in words, the operation that waits, and what a prefix waits for.
// Front ends call it after a key; it is not on the engine's key path, so it may allocate.
// The words are spoken_words.h's.
#include <string>
#include <string_view>

#include "display/display.h"
#include "engine/calculator.h"

namespace zantor {

// "Display is 60", "Display is minus 599.55, pending plus", "Display is overflow",
// "Display is 12.00. Store: which register?", "Calculator is off".
std::string spokenDisplay(const Calculator& calc);

// The words for what the cells show, without "Display is" and the annunciators: "minus
// 599.55", "1.00 times 10 to the power 300", "no solution", "periods 1 to 12".
std::string spokenCells(const Display& display);

// The lit annunciators and tags in words, in the display's order ("begin", "pending plus",
// "function error"), each entry naming one annunciator as annunciatorNames writes it; PEND
// with the operation `waiting` when one is given.
std::string spokenAnnunciators(const Display& display, PendingOp waiting = PendingOp::kNone);

// The words for one annunciator name as annunciatorNames gives it ("ERROR FUNC" → "function
// error"); empty for a name that is none.
std::string_view annunciatorWords(std::string_view name);

}  // namespace zantor
