#include "display/display.h"

namespace zantor {

Display::Display(const Clock& clock) : clock_(clock) { clearEntry(true); }
Display::~Display() = default;

void Display::clearEntry(bool) {}
void Display::showText(const char*) {}
bool Display::checkMessageTimeout() { return false; }
void Display::enterDigit(int) {}
void Display::enterPoint() {}
void Display::enterExponent() {}
void Display::changeSign() {}
void Display::backspace() {}
void Display::swapMarks() {}
void Display::showValue(double x) { value = x; }
void Display::showAll() {}
void Display::setDigits(int n) { digits = n; }
double Display::readValue(bool) { return value; }

void Display::setCell(int index, int glyphCode) {
    if (index >= 0 && index < kCellCount) cells[index] = static_cast<GlyphCode>(glyphCode);
}
void Display::setMark(int index, int mark) {
    if (index >= 0 && index < kCellCount) marks[index] = static_cast<SeparatorMark>(mark);
}

}  // namespace zantor
