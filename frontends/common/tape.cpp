#include "frontends/common/tape.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "display/display_text.h"
#include "engine/key_names.h"
#include "frontends/common/spoken_display.h"

namespace zantor {
namespace {

constexpr const char* kOff = "off";

// The keys that may key in a number without a shift: the digits, the point, +/- and ←.
constexpr uint64_t kEntryKeys = [] {
    uint64_t mask = 0;
    for (const KeyCode code : kDigitKeys) mask |= uint64_t{1} << code;
    for (const KeyCode code : {key::kPoint, key::kChangeSign, key::kBackspace}) {
        mask |= uint64_t{1} << code;
    }
    return mask;
}();

// The keys that may key in a number: those, and E.
bool isEntryStroke(KeyStroke stroke) {
    if (stroke.shift == ShiftState::kNone) {
        return stroke.code >= 0 && stroke.code < kKeyCount && (kEntryKeys >> stroke.code & 1) != 0;
    }
    return stroke == key::kE;
}

// The keys that key in a number, when they do: they join the next line.
bool keysANumber(KeyStroke stroke, bool enteringBefore, bool enteringAfter) {
    if (!isEntryStroke(stroke)) return false;
    // +/- and ← change a number being keyed, and act on the shown one otherwise.
    if (stroke.shift == ShiftState::kNone &&
        (stroke.code == key::kChangeSign || stroke.code == key::kBackspace)) {
        return enteringBefore;
    }
    return enteringAfter;
}

// Copies text into a buffer of `capacity`, cut at a character's start.
void copyCut(std::string_view text, char* out, size_t capacity) {
    size_t length = std::min(text.size(), capacity - 1);
    while (length > 0 && length < text.size() &&
           (static_cast<unsigned char>(text[length]) & 0xc0) == 0x80) {
        --length;
    }
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
}

void copyCells(const Display& display, TapeCells& into) {
    into.cells = display.cells;
    into.marks = display.marks;
    into.decimalMark = static_cast<int8_t>(display.decimalMark);
}

// A message's or an error's words, as the spoken display says them: written when the line
// is first read, so the key that showed them allocates nothing for them.
void messageWords(const TapeRecord& record, char* out, size_t capacity) {
    const ManualClock clock;
    Display display(clock);
    if (record.resultKind == TapeRecord::Result::kError) {
        display.error = record.error;
        // The error's annunciator, the one name a display with nothing else lit has.
        const AnnunciatorList names = litAnnunciators(display);
        copyCut(names.count == 0 ? std::string_view() : annunciatorWords(names.names[0]), out,
                capacity);
        return;
    }
    display.cells = record.result.cells;
    display.marks = record.result.marks;
    display.decimalMark = record.result.decimalMark;
    display.textShown = true;
    display.cashFlowTag = record.cashFlowTag;
    // The record holds the cells alone: which message they show is named from them.
    display.nameMessageFromCells();
    copyCut(spokenCells(display), out, capacity);
}

}  // namespace

int shownCells(const Display& display, char* out, int capacity) {
    TapeCells cells;
    copyCells(display, cells);
    return cellsText(cells, out, capacity);
}

Tape::Tape(Calculator& calc) : calc_(calc) {
    if (!calc_.tape) calc_.tape = std::make_unique<TapeRing>();
    calc_.tape->setWords(messageWords);
    calc_.keyObserver = this;
}

Tape::~Tape() {
    if (calc_.keyObserver == this) calc_.keyObserver = nullptr;
}

std::string_view Tape::keys(int i) const {
    return calc_.tape ? calc_.tape->keys(i) : std::string_view();
}

std::string_view Tape::result(int i) const {
    return calc_.tape ? calc_.tape->result(i) : std::string_view();
}

void Tape::clear() {
    if (calc_.tape) calc_.tape->clear();
    pending_.hasNumber = false;
    pending_.strokeCount = 0;
    pending_.strokesCut = false;
}

void Tape::keyPressed(const Calculator& calc, KeyCode code, const KeyFound& found) {
    // A key the machine, being off, did not take.
    if (!found.on && !calc.isOn) return;
    if (code == key::kOrange || code == key::kPurple) return;
    if (code < 0 || code >= kKeyCount) return;
    const KeyStroke stroke{found.shift, code};
    const Display& d = *calc.display;
    const bool entering = calc.isOn && d.entering;
    if (found.prefix == PrefixMode::kNone && keysANumber(stroke, found.entering, entering)) {
        // The number as it stands now is the one the next line starts with, unless keys
        // already wait for it.
        if (pending_.strokeCount == 0 && !pending_.strokesCut) {
            pending_.hasNumber = entering;
            if (entering) copyCells(d, pending_.number);
        }
        return;
    }
    // A number shown but not being keyed starts no line.
    if (pending_.strokeCount == 0 && !pending_.strokesCut && !found.entering) {
        pending_.hasNumber = false;
    }
    // A prefix waits for its register or digit: the two make one line ("STO 1").
    if (calc.isOn && calc.prefixMode != PrefixMode::kNone) {
        appendPending(stroke);
        return;
    }
    writeLine(calc, stroke, found.error);
}

void Tape::appendPending(KeyStroke stroke) {
    // A list longer than a line can show loses its oldest keys.
    if (pending_.strokeCount == kTapeStrokes) {
        std::copy(pending_.strokes.begin() + 1, pending_.strokes.end(), pending_.strokes.begin());
        --pending_.strokeCount;
        pending_.strokesCut = true;
    }
    pending_.strokes[static_cast<size_t>(pending_.strokeCount++)] = tapeStroke(stroke);
}

void Tape::writeLine(const Calculator& calc, KeyStroke stroke, ErrorCode errorBefore) {
    if (pending_.strokeCount > 0) appendPending(stroke);
    if (calc_.tape) {
        // Filled in place: a line costs the copy of what it needs and no more. Most lines are
        // one key.
        TapeRecord& line = calc_.tape->pushRecord();
        line.hasNumber = pending_.hasNumber;
        if (pending_.hasNumber) line.number = pending_.number;
        if (pending_.strokeCount == 0) {
            line.strokes[0] = tapeStroke(stroke);
            line.strokeCount = 1;
        } else {
            std::copy_n(pending_.strokes.begin(), pending_.strokeCount, line.strokes.begin());
            line.strokeCount = pending_.strokeCount;
        }
        line.strokesCut = pending_.strokesCut;
        const Display& d = *calc.display;
        line.resultKind = TapeRecord::Result::kText;
        if (!calc.isOn) {
            line.resultText = kOff;
        } else if (d.error != ErrorCode::kNone && d.error != errorBefore && !d.statSecond) {
            line.resultKind = TapeRecord::Result::kError;
            line.error = d.error;
        } else {
            // A message or a cash-flow register's label goes in words, the amortization's
            // range and a number as shown.
            const bool words = d.textShown && d.amortStep == 0;
            line.resultKind = words ? TapeRecord::Result::kWords : TapeRecord::Result::kCells;
            copyCells(d, line.result);
            line.cashFlowTag = static_cast<int8_t>(d.cashFlowTag);
        }
    }
    pending_.hasNumber = false;
    pending_.strokeCount = 0;
    pending_.strokesCut = false;
}

}  // namespace zantor
