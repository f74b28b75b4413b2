#include "engine/escaped_text.h"

#include <cstdio>

namespace zantor {

std::string escapedForMessage(std::string_view text, size_t longest) {
    std::string out;
    for (size_t i = 0; i < text.size() && i < longest; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c >= 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > longest) out += "...";
    return out;
}

}  // namespace zantor
