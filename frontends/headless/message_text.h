#pragma once
// Text from the command line or the input as a message may show it: the engine's one escape,
// which the saved machine's reasons are written with too.
#include <string>
#include <string_view>

#include "engine/escaped_text.h"

namespace zantor::keys_tool {

using zantor::escapedForMessage;
using zantor::kShownInMessage;

// A file name in full, escaped the same way.
inline std::string escapedFileName(std::string_view name) {
    return escapedForMessage(name, name.size());
}

}  // namespace zantor::keys_tool
