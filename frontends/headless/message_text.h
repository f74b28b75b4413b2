#pragma once
// Text from the command line or the input as a message may show it.
#include <string>
#include <string_view>

namespace zantor::keys_tool {

// At most `longest` bytes, then "..."; every byte that is not printable ASCII written as
// \xNN, so a message is one line of plain text whatever the input held.
constexpr size_t kShownInMessage = 80;
std::string escapedForMessage(std::string_view text, size_t longest = kShownInMessage);

// A file name in full, escaped the same way.
inline std::string escapedFileName(std::string_view name) {
    return escapedForMessage(name, name.size());
}

}  // namespace zantor::keys_tool
