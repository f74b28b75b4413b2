#pragma once
// Text renderings of the display for the headless driver and for tests.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "display/display.h"

namespace zantor {

// The character zantor-keys prints for a glyph code ('?' for none). Glyph 33 looks like 8 and
// prints as '8'.
char characterOfGlyph(GlyphCode code);

// The cells' characters, blanks at both ends trimmed, written into `text`; a code with no glyph
// is `noGlyph`.
std::string_view trimmedCells(const Display& display, std::array<char, kCellCount>& text,
                              char noGlyph);

// Each cell's character followed by '.' or ',' for its mark; trailing blanks trimmed.
std::string displayLine(const Display& display);

// The lit annunciators in drawing order ("SHIFT", "STATS", ..., "ERROR FUNC").
std::vector<std::string> annunciatorNames(const Display& display);

// The same names without allocating: one for each of the display's eight places.
struct AnnunciatorList {
    std::array<const char*, 8> names{};
    size_t count = 0;
    const char* const* begin() const { return names.data(); }
    const char* const* end() const { return names.data() + count; }
};
AnnunciatorList litAnnunciators(const Display& display);

// displayLine, then two spaces and the lit annunciator names separated by one space.
std::string screenLine(const Display& display);

}  // namespace zantor
