/*
 * One walk over the ring, oldest line first, serves both whole-tape texts, which differ only in
 * the separator a small lambda puts between keys and result; saving hands the finished text to the
 * atomic writer.
 */
#include "frontends/common/tape_text.h"

namespace zantor {
namespace {

// Every line, each as `line` writes it and a line end.
template <class Line>
std::string eachLine(const Calculator& calc, Line line) {
    std::string out;
    if (!calc.tape) return out;
    // Room for about 24 characters a line, so that a long tape regrows the string seldom; longer
    // lines only make it grow.
    out.reserve(static_cast<size_t>(calc.tape->size()) * 24);
    for (int i = 0; i < calc.tape->size(); ++i) {
        line(out, *calc.tape, i);
        out += '\n';
    }
    return out;
}

}  // namespace

std::string tapeLineText(const TapeRing& tape, int i) {
    std::string line(tape.keys(i));
    line += kTapeSeparator;
    line += tape.result(i);
    return line;
}

std::string tapeCopyText(const Calculator& calc) {
    return eachLine(calc, [](std::string& out, const TapeRing& tape, int i) {
        out += tape.keys(i);
        out += '\t';
        out += tape.result(i);
    });
}

std::string tapeFileText(const Calculator& calc) {
    return eachLine(calc, [](std::string& out, const TapeRing& tape, int i) {
        out += tape.keys(i);
        out += kTapeSeparator;
        out += tape.result(i);
    });
}

WriteStatus saveTapeFile(const Calculator& calc, const std::string& path, std::string& message) {
    return writeFileAtomically(path, tapeFileText(calc), message);
}

}  // namespace zantor
