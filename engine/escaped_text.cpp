/*
 * Copies a bounded prefix of the text into a new string, spelling each byte outside printable
 * ASCII in hex.
 */
#include "engine/escaped_text.h"

namespace zantor {

std::string escapedForMessage(std::string_view text, size_t longest) {
    std::string out;
    for (size_t i = 0; i < text.size() && i < longest; ++i) {
        // Unsigned, so byte 0xe2 indexes kHex at 14 and 2; a negative char would index outside it.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c >= 0x7f) {
            constexpr char kHex[] = "0123456789abcdef";
            const char escape[] = {'\\', 'x', kHex[c >> 4], kHex[c & 0xf]};
            out.append(escape, sizeof escape);
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > longest) out += "...";
    return out;
}

}  // namespace zantor
