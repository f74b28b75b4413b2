#pragma once
// The machine's state as one JSON object, for scripts that check more than the display.
#include <string>

#include "engine/calculator.h"

namespace zantor::keys_tool {

// `display`, `annunciators`, `value`, `entering`, `message`, `digits` and `registers` (every
// member of the Calculator but the display, the pictures, the window and the key table).
// Numbers read back exactly; a non-finite number is written as a string.
// With `withTape`, a `tape` array of the tape's lines too, oldest first.
std::string calculatorJson(const Calculator& calc, bool withTape = false);

}  // namespace zantor::keys_tool
