#pragma once
// The display as a screen reader says it and braille shows it: the number as shown, in full
// ("Display is minus 599.55"), each message as the words it stands for, then the lit
// annunciators and tags in words. Front ends call it after a key; it is not on the engine's
// key path, so it may allocate.
#include <string>
#include <string_view>

#include "display/display.h"
#include "engine/calculator.h"

namespace zantor {

// "Display is 60", "Display is minus 599.55, pending", "Display is overflow",
// "Calculator is off".
std::string spokenDisplay(const Calculator& calc);

// The words for what the cells show, without "Display is" and the annunciators: "minus
// 599.55", "1.00 times 10 to the power 300", "no solution", "periods 1 to 12".
std::string spokenCells(const Display& display);

// The lit annunciators and tags in words, in the display's order ("begin", "pending",
// "function error"), each entry naming one annunciator as annunciatorNames writes it.
std::string spokenAnnunciators(const Display& display);

// The words for one annunciator name as annunciatorNames gives it ("ERROR FUNC" → "function
// error"); empty for a name that is none.
std::string_view annunciatorWords(std::string_view name);

}  // namespace zantor
