/*
 * Narrows the key parser to tokens that press a single key, with or without its shift, and words
 * the refusal for others.
 */
#include "frontends/headless/one_key.h"

#include <utility>

#include "engine/key_labels.h"
#include "frontends/headless/message_text.h"

namespace zantor::keys_tool {

bool parseOneKey(std::string_view token, std::vector<ScriptStep>& steps) {
    std::vector<ScriptStep> parsed;
    if (!parseKeyToken(token, parsed) || parsed.back().kind != ScriptStep::Kind::Press) {
        return false;
    }
    // "12" parses to two presses, and the first is no shift key, so it is refused.
    for (size_t i = 0; i + 1 < parsed.size(); ++i) {
        const KeyCode code = parsed[i].code;
        if (code != key::kOrange && code != key::kPurple) return false;
    }
    if (parsed.size() > 2) return false;
    // `steps` changes only on success.
    steps = std::move(parsed);
    return true;
}

std::string oneKeyRefusal(std::string_view option, std::string_view token) {
    std::vector<ScriptStep> steps;
    const std::string shown = "\"" + escapedForMessage(token) + "\"";
    // Parsing again tells an unknown name from a valid token that isn't one key.
    if (!parseKeyToken(token, steps)) {
        return std::string(option) + ": unknown key " + shown;
    }
    const char* what = token == "wait" ? "" : "the number ";
    return std::string(option) + " takes one key name, not " + what + shown;
}

}  // namespace zantor::keys_tool
