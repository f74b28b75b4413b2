/*
 * Turns the display's cells, marks and annunciator flags into plain text, without changing the
 * display. One glyph table serves both cell renderings: the trimmed cells without marks, and the
 * line with them. The annunciator names are gathered in one place, as pointers to string literals,
 * and the vector of names and the full screen line are both built from that list.
 */
#include "display/display_text.h"

#include <algorithm>

namespace zantor {
namespace {

// The character zantor-keys prints for each glyph code.
constexpr char kGlyphCharacters[] = "0123456789 _-AbCdEFHiLNPruURYnotj8";
// The terminating NUL is not a glyph, hence the minus one; a new glyph code needs its character
// here.
static_assert(sizeof kGlyphCharacters - 1 == glyph::kCount);

}  // namespace

char characterOfGlyph(GlyphCode code) {
    return code >= 0 && code < glyph::kCount ? kGlyphCharacters[code] : '?';
}

// The view returned points into `text`, so it is valid only while the caller's array lives
// unchanged.
std::string_view trimmedCells(const Display& display, std::array<char, kCellCount>& text,
                              char noGlyph) {
    // These starting values make a row of blanks end with first 13 and end 0, which gives the
    // empty view. With cells 1 to 3 filled, first is 1 and end 4: three characters.
    size_t first = text.size();
    size_t end = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const GlyphCode code = display.cells[i];
        text[i] = code >= 0 && code < glyph::kCount ? characterOfGlyph(code) : noGlyph;
        if (text[i] == ' ') continue;
        first = std::min(first, i);
        end = i + 1;
    }
    return first < end ? std::string_view(&text[first], end - first) : std::string_view();
}

std::string displayLine(const Display& display) {
    std::string line;
    line.reserve(2 * kCellCount);
    for (int i = 0; i < kCellCount; ++i) {
        line += characterOfGlyph(display.cells[i]);
        if (display.marks[i] == kMarkPoint) line += '.';
        if (display.marks[i] == kMarkComma) line += ',';
    }
    // A mark after a blank cell is not a space, so trimming stops there.
    const size_t end = line.find_last_not_of(' ');
    line.erase(end == std::string::npos ? 0 : end + 1);
    return line;
}

AnnunciatorList litAnnunciators(const Display& display) {
    static constexpr const char* kAmort[] = {"AMORT PER", "AMORT PRIN", "AMORT INT", "AMORT BAL"};
    static constexpr const char* kCashFlow[] = {"C-FLOW CF", "C-FLOW N"};
    static constexpr const char* kError[] = {"ERROR TVM", "ERROR FULL", "ERROR STAT", "ERROR FUNC"};
    AnnunciatorList lit;
    // No bounds check is needed: five flags, AMORT, C-FLOW and one of STAT or ERROR make at most
    // eight names.
    const auto add = [&lit](const char* name) { lit.names[lit.count++] = name; };
    if (display.shiftAnnunciator) add("SHIFT");
    if (display.statsAnnunciator) add("STATS");
    if (display.beginMode) add("BEGIN");
    if (display.pendAnnunciator) add("PEND");
    if (display.inputAnnunciator) add("INPUT");
    // A step outside 1 to 4 adds no name; step 2 gives AMORT PRIN.
    if (display.amortStep >= 1 && display.amortStep <= 4) add(kAmort[display.amortStep - 1]);
    if (display.cashFlowTag >= 1 && display.cashFlowTag <= 2) {
        add(kCashFlow[display.cashFlowTag - 1]);
    }
    // STAT and ERROR share one place on the display, and STAT wins.
    if (display.statSecond) {
        add("STAT");
    } else if (const auto code = static_cast<int32_t>(display.error); code >= 1 && code <= 4) {
        add(kError[code - 1]);
    }
    return lit;
}

std::vector<std::string> annunciatorNames(const Display& display) {
    const AnnunciatorList lit = litAnnunciators(display);
    return {lit.begin(), lit.end()};
}

std::string screenLine(const Display& display) {
    std::string line = displayLine(display);
    const AnnunciatorList names = litAnnunciators(display);
    for (size_t i = 0; i < names.count; ++i) {
        line += i == 0 ? "  " : " ";
        line += names.names[i];
    }
    return line;
}

}  // namespace zantor
