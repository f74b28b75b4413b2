#pragma once
// Text renderings of the display for the headless driver and for tests.
#include <string>
#include <vector>

#include "display/display.h"

namespace zantor {

// The character zantor-keys prints for a glyph code ('?' for none). Glyph 33 looks like 8 and
// prints as '8'.
char characterOfGlyph(GlyphCode code);

// Each cell's character followed by '.' or ',' for its mark; trailing blanks trimmed.
std::string displayLine(const Display& display);

// The lit annunciators in drawing order ("SHIFT", "STATS", ..., "ERROR FUNC").
std::vector<std::string> annunciatorNames(const Display& display);

// displayLine, then two spaces and the lit annunciator names separated by one space.
std::string screenLine(const Display& display);

}  // namespace zantor
