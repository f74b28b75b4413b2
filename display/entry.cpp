#include "display/display.h"

namespace zantor {
namespace {

constexpr int32_t kMaxEntryCharacters = 12;
constexpr int32_t kMaxExponentDigits = 3;

// Group marks every three digits left of the last one, while the number has neither a point
// nor an exponent.
void placeGroupMarks(Display& d) {
    d.marks.fill(kMarkNone);
    for (int32_t i = d.entryLength - 3; i > 0; i -= 3) d.setMark(i, d.groupMark);
}

}  // namespace

void Display::enterDigit(int digit) {
    if (entryLength >= kMaxEntryCharacters) return;
    messageShown = false;
    if (exponentPosition > 0) {
        const int32_t exponentDigits = entryLength - exponentPosition - (exponentNegative ? 1 : 0);
        if (exponentDigits >= kMaxExponentDigits) return;
    }
    ++entryLength;
    if (entryLength == 1) {
        // The first character replaces whatever was shown, result or message.
        cells.fill(glyph::kBlank);
        marks.fill(kMarkNone);
        pointPosition = 0;
        textShown = false;
        message = DisplayMessage::kNone;
        integerPartCut = false;
    }
    if (pointPosition == 0 && exponentPosition == 0) placeGroupMarks(*this);
    setCell(entryLength, digit);
    setCell(entryLength + 1, glyph::kCursor);
    entering = true;
}

void Display::enterPoint() {
    messageShown = false;
    if (pointPosition != 0 || exponentPosition != 0) return;
    if (entryLength == 0) enterDigit(0);
    // The point sits on the last digit; the group marks stay, the integer part is complete.
    pointPosition = entryLength;
    setMark(entryLength, decimalMark);
    entering = true;
}

void Display::enterExponent() {
    messageShown = false;
    if (exponentPosition != 0) return;
    if (entryLength == 0) enterDigit(1);
    // No length check: after twelve characters the E falls off the display and no exponent
    // digit can follow.
    ++entryLength;
    exponentPosition = entryLength;
    setCell(entryLength, glyph::kE);
    setCell(entryLength + 1, glyph::kCursor);
    entering = true;
}

void Display::changeSign() {
    // A shown zero takes no sign.
    if (value == 0.0 && entryLength == 0) return;
    // A text has no sign cell of its own, whether it times out or stays: bring the value
    // back and negate that.
    if (textShown) showValue(value);
    if (exponentPosition == 0) {
        cells[0] = cells[0] == glyph::kMinus ? glyph::kBlank : glyph::kMinus;
        entering = true;
        return;
    }
    if (exponentNegative) {
        for (int32_t i = exponentPosition + 1; i <= entryLength - 1; ++i) {
            setCell(i, i + 1 < kCellCount ? cells[i + 1] : glyph::kBlank);
        }
        setCell(entryLength + 1, glyph::kBlank);
        --entryLength;
        setCell(entryLength + 1, glyph::kCursor);
        exponentNegative = false;
        entering = true;
        return;
    }
    if (entryLength >= kMaxEntryCharacters) return;
    for (int32_t j = entryLength; j >= exponentPosition + 1; --j) {
        setCell(j + 1, j < kCellCount ? cells[j] : glyph::kBlank);
    }
    setCell(exponentPosition + 1, glyph::kMinus);
    ++entryLength;
    setCell(entryLength + 1, glyph::kCursor);
    exponentNegative = true;
    entering = true;
}

void Display::backspace() {
    messageShown = false;
    statSecond = false;
    // With an error shown, ← only takes the ERROR annunciator away.
    if (error != ErrorCode::kNone) {
        error = ErrorCode::kNone;
        return;
    }
    if (pointPosition == entryLength && entryLength > 0) {
        setMark(pointPosition, kMarkNone);
        pointPosition = 0;
        return;
    }
    if (entryLength <= 1) {
        showValue(0.0);
        entryLength = 0;
        pointPosition = 0;
        exponentPosition = 0;
        return;
    }
    if (exponentPosition + 1 == entryLength) exponentNegative = false;
    if (exponentPosition == entryLength) {
        exponentPosition = 0;
        exponentNegative = false;
    }
    setCell(entryLength + 1, glyph::kBlank);
    setCell(entryLength, glyph::kCursor);
    --entryLength;
    if (pointPosition == 0 && exponentPosition == 0) placeGroupMarks(*this);
}

void Display::swapMarks() {
    const int32_t oldDecimal = decimalMark;
    decimalMark = oldDecimal == kMarkPoint ? kMarkComma : kMarkPoint;
    groupMark = decimalMark == kMarkPoint ? kMarkComma : kMarkPoint;
    for (auto& mark : marks) {
        if (mark == kMarkNone) continue;
        mark = static_cast<SeparatorMark>(mark == oldDecimal ? decimalMark : groupMark);
    }
}

}  // namespace zantor
