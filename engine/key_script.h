#pragma once
// Key sequences written as text, the way the headless driver and the tests press them:
// key names, numbers such as 1234.5 (their digits and point), #17 (KeyCode 17), and
// wait (the message time passes).
#include <string>
#include <string_view>
#include <vector>

#include "display/clock.h"
#include "engine/calculator.h"

namespace zantor {

struct ScriptStep {
    enum class Kind { Press, Wait };
    Kind kind = Kind::Press;
    KeyCode code = 0;
};

// Appends the steps of one token; false (nothing appended) when the token names no key.
bool parseKeyToken(std::string_view token, std::vector<ScriptStep>& steps);

// Parses white-space separated tokens. On an unknown token returns false and, when asked,
// gives that token and its position (1-based).
bool parseKeyScript(std::string_view text, std::vector<ScriptStep>& steps,
                    std::string* unknown = nullptr, size_t* position = nullptr);

// Runs one step: a press is pressed and released at once, as a PC key is; a wait moves the
// clock past the message time and runs the timer tick.
void runStep(Calculator& calc, ManualClock& clock, const ScriptStep& step);

// Parses and runs a whole script; false (nothing pressed) on an unknown token.
bool runKeys(Calculator& calc, ManualClock& clock, std::string_view text,
             std::string* unknown = nullptr);

}  // namespace zantor
