#include "frontends/common/tape_text.h"

namespace zantor {
namespace {

template <class Line>
std::string eachLine(const Calculator& calc, Line line) {
    std::string out;
    if (!calc.tape) return out;
    out.reserve(static_cast<size_t>(calc.tape->size()) * 24);
    for (int i = 0; i < calc.tape->size(); ++i) {
        line(out, calc.tape->at(i));
        out += '\n';
    }
    return out;
}

}  // namespace

std::string tapeLineText(const TapeEntry& entry) {
    std::string line = entry.keys;
    line += kTapeSeparator;
    line += entry.result;
    return line;
}

std::string tapeCopyText(const Calculator& calc) {
    return eachLine(calc, [](std::string& out, const TapeEntry& entry) {
        out += entry.keys;
        out += '\t';
        out += entry.result;
    });
}

std::string tapeFileText(const Calculator& calc) {
    return eachLine(calc,
                    [](std::string& out, const TapeEntry& entry) { out += tapeLineText(entry); });
}

WriteStatus saveTapeFile(const Calculator& calc, const std::string& path, std::string& message) {
    return writeFileAtomically(path, tapeFileText(calc), message);
}

}  // namespace zantor
