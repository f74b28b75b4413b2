#include "display/display.h"

namespace zantor {
namespace {

// The seven-segment picture of a message character; characters without one show blank.
GlyphCode glyphOfCharacter(unsigned char c) {
    if (c >= '0' && c <= '9') return static_cast<GlyphCode>(c - '0');
    switch (c) {
        case 'A':
        case 'a':
            return 13;
        case 'B':
        case 'b':
            return 14;
        case 'C':
        case 'c':
            return 15;
        case 'D':
        case 'd':
            return 16;
        case 'E':
        case 'e':
            return glyph::kE;
        case 'F':
        case 'f':
            return 18;
        case 'G':
        case 'g':
            return 9;
        case 'H':
        case 'h':
            return 19;
        case 'I':
            return 1;
        case 'i':
            return 20;
        case 'j':
            return 32;
        case 'L':
        case 'l':
            return 21;
        case 'N':
            return 22;
        case 'n':
            return 29;
        case 'O':
            return 0;
        case 'o':
            return 30;
        case 'P':
        case 'p':
            return 23;
        case 'R':
            return 27;
        case 'r':
            return 24;
        case 'S':
            return 5;
        case 'T':
        case 't':
            return 31;
        case 'U':
            return 26;
        case 'u':
            return 25;
        case 'Y':
            return 28;
        case '-':
            return glyph::kMinus;
        case '_':
            return glyph::kCursor;
        default:
            return glyph::kBlank;
    }
}

}  // namespace

void Display::showText(const char* characters, DisplayMessage shown) {
    marks.fill(kMarkNone);
    // Reads no further than the thirteenth character: the rest is never shown.
    bool ended = characters == nullptr;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!ended && characters[i] == '\0') ended = true;
        cells[i] =
            ended ? glyph::kBlank : glyphOfCharacter(static_cast<unsigned char>(characters[i]));
    }
    messageShown = true;
    textShown = true;
    message = shown;
    integerPartCut = false;
    messageTick = clock_.nowMs();
}

bool Display::checkMessageTimeout() {
    if (!messageShown) return false;
    // Elapsed time by unsigned difference, so the tick count wrapping round does not hold a
    // message for ever or end it at once.
    const uint32_t elapsed = clock_.nowMs() - messageTick;
    if (elapsed <= kMessageTimeMs) return false;
    showValue(value);
    messageShown = false;
    return true;
}

}  // namespace zantor
