#include "display/display.h"

namespace zantor {

Display::Display(const Clock& clock) : clock_(clock) {
    // Every member starts at its declared default: annunciators off, point and comma marks,
    // DISP 2, no entry, no message, no pictures. Then the display shows 0.00.
    clearEntry(true);
}

Display::~Display() {
    freeBitmaps();
}

void Display::clearEntry(bool showZero) {
    const bool wasEntering = entering;
    shiftAnnunciator = false;
    statsAnnunciator = false;
    amortStep = 0;
    cashFlowTag = 0;
    error = ErrorCode::kNone;
    statSecond = false;
    exponentNegative = false;
    entryLength = 0;
    pointPosition = 0;
    exponentPosition = 0;
    // Clearing an entry keeps its pending operation; clearing again removes PEND.
    if (!wasEntering) pendAnnunciator = false;
    entering = false;
    cells.fill(glyph::kBlank);
    marks.fill(kMarkNone);
    if (showZero) showValue(0.0);
    messageShown = false;
    textShown = false;
    message = DisplayMessage::kNone;
    integerPartCut = false;
}

void Display::setCell(int index, int glyphCode) {
    if (index >= 0 && index < kCellCount) cells[index] = static_cast<GlyphCode>(glyphCode);
}

void Display::setMark(int index, int mark) {
    if (index >= 0 && index < kCellCount) marks[index] = static_cast<SeparatorMark>(mark);
}

}  // namespace zantor
