/*
 * Turns a line of key names into steps and plays them on a calculator. parseKeyScript cuts the
 * text at white space, and parseKeyToken tries each token as a wait, a key code, a number and last
 * a name. runStep then plays one step, and runKeys joins the two halves, parsing everything before
 * it presses anything.
 */
#include "engine/key_script.h"

#include <cctype>

#include "engine/key_names.h"
#include "pictures/resource_ids.h"

namespace zantor {
namespace {

bool isNumber(std::string_view token) {
    bool digit = false;
    int points = 0;
    for (char c : token) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.') {
            ++points;
        } else {
            return false;
        }
    }
    // A lone "." is not a number, so it goes on to the name lookup, which knows it as a key.
    return digit && points <= 1;
}

// "#17": a key code 0..39.
bool parseCode(std::string_view token, KeyCode& code) {
    // At most two digits follow the #, so value stays at 99 or below and cannot overflow; #7 and
    // #07 are the same key.
    if (token.size() < 2 || token.size() > 3 || token[0] != '#') return false;
    int value = 0;
    for (char c : token.substr(1)) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value >= kKeyCount) return false;
    code = value;
    return true;
}

void press(std::vector<ScriptStep>& steps, KeyCode code) {
    steps.push_back(ScriptStep{ScriptStep::Kind::Press, code});
}

}  // namespace

bool parseKeyToken(std::string_view token, std::vector<ScriptStep>& steps) {
    if (token.empty()) return false;
    if (token == "wait") {
        steps.push_back(ScriptStep{ScriptStep::Kind::Wait, 0});
        return true;
    }
    KeyCode code = 0;
    if (parseCode(token, code)) {
        press(steps, code);
        return true;
    }
    // A single digit is left to the name table, which lists it as a label.
    if (token.size() > 1 && isNumber(token)) {
        for (char c : token) press(steps, c == '.' ? key::kPoint : kDigitKeys[c - '0']);
        return true;
    }
    std::optional<KeyStroke> stroke = findKeyName(token);
    if (!stroke) return false;
    // The shift is pressed as a key of its own ahead of the key it acts on, so "STO" gives two
    // steps.
    if (stroke->shift == ShiftState::kOrange) press(steps, key::kOrange);
    if (stroke->shift == ShiftState::kPurple) press(steps, key::kPurple);
    press(steps, stroke->code);
    return true;
}

bool parseKeyScript(std::string_view text, std::vector<ScriptStep>& steps, std::string* unknown,
                    size_t* position) {
    size_t index = 0;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (start == i) break;
        ++index;
        std::string_view token = text.substr(start, i - start);
        // Steps from earlier tokens stay in the vector after a failure.
        if (!parseKeyToken(token, steps)) {
            if (unknown) *unknown = std::string(token);
            if (position) *position = index;
            return false;
        }
    }
    return true;
}

void runStep(Calculator& calc, ManualClock& clock, const ScriptStep& step) {
    if (step.kind == ScriptStep::Kind::Wait) {
        // The clock must move before the tick, which would otherwise run at the old time.
        clock.advance(kMessageTimeMs + 1);
        calc.tick();
        return;
    }
    calc.pressCommand(IDM_KEY_FIRST + step.code);
}

bool runKeys(Calculator& calc, ManualClock& clock, std::string_view text, std::string* unknown) {
    std::vector<ScriptStep> steps;
    if (!parseKeyScript(text, steps, unknown)) return false;
    for (const ScriptStep& step : steps) runStep(calc, clock, step);
    return true;
}

}  // namespace zantor
