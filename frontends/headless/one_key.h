#pragma once
// Options that take a single key (--hold, --key-centre) take it as the key list writes it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/key_script.h"

namespace zantor::keys_tool {

// The steps of a token that names one key: a label, an ASCII alias, a digit, #17, or a
// shifted label (its shift key, then the key it is written on). False for a number of several
// keys, for wait and for unknown names.
bool parseOneKey(std::string_view token, std::vector<ScriptStep>& steps);

// Why parseOneKey refused a token, for the option that was given it: "--hold takes one key
// name, not the number \"123\"".
std::string oneKeyRefusal(std::string_view option, std::string_view token);

}  // namespace zantor::keys_tool
