#pragma once
// The display's picture as a copy and its paste must agree on it: without the entry's cursor,
// which a paste leaves as keying leaves it, and without a bare point (at the end or before the
// exponent), which the copy leaves off. The clipboard tests and the copy fuzzer both hold
// copies to it.
#include <string>

#include "display/display.h"
#include "display/display_text.h"

namespace zantor {

inline std::string copiedPicture(const Display& d) {
    std::string line = displayLine(d);
    std::erase(line, '_');
    const char point = d.decimalMark == kMarkComma ? ',' : '.';
    if (line.ends_with(point)) line.pop_back();
    if (const size_t e = line.find(std::string{point} + "E"); e != std::string::npos) {
        line.erase(e, 1);
    }
    return line;
}

}  // namespace zantor
