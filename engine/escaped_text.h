#pragma once
// Text from outside the program (a key name, a file name, a saved machine's line) as a message
// may show it: one line of plain text whatever the bytes were, the same wherever it is printed.
#include <cstddef>
#include <string>
#include <string_view>

namespace zantor {

// At most `longest` bytes, then "..."; every byte that is not printable ASCII written as
// \xNN, so no control byte of the text reaches a terminal or a log.
constexpr size_t kShownInMessage = 80;
std::string escapedForMessage(std::string_view text, size_t longest = kShownInMessage);

}  // namespace zantor
