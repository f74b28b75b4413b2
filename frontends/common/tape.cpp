#include "frontends/common/tape.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "display/display_text.h"
#include "engine/key_names.h"
#include "frontends/common/spoken_display.h"

namespace zantor {
namespace {

constexpr std::string_view kEllipsis = "…";
constexpr std::string_view kOff = "off";

// The keys that may key in a number: a digit, the point, E, +/- and ←.
bool isEntryStroke(KeyStroke stroke) {
    if (stroke == key::kE) return true;
    if (stroke.shift != ShiftState::kNone) return false;
    return digitOfKey(stroke.code) >= 0 || stroke.code == key::kPoint ||
           stroke.code == key::kChangeSign || stroke.code == key::kBackspace;
}

// The keys that key in a number, when they do: they join the next line.
bool keysANumber(KeyStroke stroke, bool enteringBefore, bool enteringAfter) {
    if (stroke == key::kE) return enteringAfter;
    if (stroke.shift != ShiftState::kNone) return false;
    if (digitOfKey(stroke.code) >= 0 || stroke.code == key::kPoint) return enteringAfter;
    // They change a number being keyed, and act on the shown one otherwise.
    if (stroke.code == key::kChangeSign || stroke.code == key::kBackspace) return enteringBefore;
    return false;
}

// The label written for a key, the white one where its shift gives it no other.
std::string_view labelOf(KeyStroke stroke) {
    const char* label = keyLabel(stroke);
    if (label == nullptr) label = keyLabel(KeyStroke{ShiftState::kNone, stroke.code});
    return label != nullptr ? label : std::string_view();
}

std::string_view errorName(ErrorCode error) {
    switch (error) {
        case ErrorCode::kTvm:
            return "ERROR TVM";
        case ErrorCode::kFull:
            return "ERROR FULL";
        case ErrorCode::kStat:
            return "ERROR STAT";
        case ErrorCode::kFunc:
            return "ERROR FUNC";
        case ErrorCode::kNone:
            break;
    }
    return {};
}

// Copies text into a buffer of `capacity`, cut at a character's start; returns the length.
int copyCut(std::string_view text, char* out, int capacity) {
    size_t length = std::min(text.size(), static_cast<size_t>(capacity - 1));
    while (length > 0 && length < text.size() &&
           (static_cast<unsigned char>(text[length]) & 0xc0) == 0x80) {
        --length;
    }
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
    return static_cast<int>(length);
}

// The first characters of text, at most `characters` of them.
std::string_view firstCharacters(std::string_view text, int characters) {
    size_t at = 0;
    for (int n = 0; at < text.size() && n < characters; ++n) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xc0) == 0x80) ++at;
    }
    return text.substr(0, at);
}

}  // namespace

int shownCells(const Display& display, char* out, int capacity) {
    // characterOfGlyph for every code a cell can hold, looked up once: this runs on most keys.
    static const auto kCharacters = [] {
        std::array<char, 256> table{};
        for (int code = 0; code < 256; ++code) {
            table[static_cast<size_t>(code)] = characterOfGlyph(static_cast<GlyphCode>(code - 128));
        }
        return table;
    }();
    int length = 0;
    const auto put = [&](char c) {
        if (length < capacity - 1) out[length++] = c;
    };
    for (int i = 0; i < kCellCount; ++i) {
        const GlyphCode code = display.cells[i];
        if (code != glyph::kCursor) put(kCharacters[static_cast<size_t>(code + 128)]);
        if (display.marks[i] == kMarkPoint) put('.');
        if (display.marks[i] == kMarkComma) put(',');
    }
    int start = 0;
    while (start < length && out[start] == ' ') ++start;
    while (length > start && out[length - 1] == ' ') --length;
    const char decimal = display.decimalMark == kMarkComma ? ',' : '.';
    if (length > start && out[length - 1] == decimal) --length;
    std::memmove(out, out + start, static_cast<size_t>(length - start));
    length -= start;
    out[length] = '\0';
    return length;
}

Tape::Tape(Calculator& calc) : calc_(calc) {
    if (!calc_.tape) calc_.tape = std::make_unique<TapeRing>();
    calc_.keyObserver = this;
}

Tape::~Tape() {
    if (calc_.keyObserver == this) calc_.keyObserver = nullptr;
}

std::string_view Tape::keys(int i) const {
    if (!calc_.tape || i < 0 || i >= calc_.tape->size()) return {};
    return calc_.tape->at(i).keys;
}

std::string_view Tape::result(int i) const {
    if (!calc_.tape || i < 0 || i >= calc_.tape->size()) return {};
    return calc_.tape->at(i).result;
}

void Tape::clear() {
    if (calc_.tape) calc_.tape->clear();
    numberLength_ = 0;
    pendingLength_ = 0;
    pendingCut_ = false;
}

void Tape::beforeKey(const Calculator& calc, KeyCode code) {
    const Display& d = *calc.display;
    shiftBefore_ = calc.shift;
    prefixBefore_ = calc.prefixMode;
    onBefore_ = calc.isOn;
    enteringBefore_ = calc.isOn && d.entering;
    errorBefore_ = d.error;
    // The number a line starts with is the one shown when its first key was pressed; a key
    // that goes on keying it needs none yet.
    if (pendingLength_ == 0) {
        const bool keysOn =
            prefixBefore_ == PrefixMode::kNone && isEntryStroke({shiftBefore_, code});
        if (!enteringBefore_) {
            numberLength_ = 0;
        } else if (!keysOn) {
            numberLength_ = shownCells(d, number_, kNumberBytes);
        }
    }
}

void Tape::afterKey(const Calculator& calc, KeyCode code) {
    // A key the machine, being off, did not take.
    if (!onBefore_ && !calc.isOn) return;
    if (code == key::kOrange || code == key::kPurple) return;
    if (code < 0 || code >= kKeyCount) return;
    const KeyStroke stroke{shiftBefore_, code};
    const bool entering = calc.isOn && calc.display->entering;
    if (onBefore_ && prefixBefore_ == PrefixMode::kNone &&
        keysANumber(stroke, enteringBefore_, entering)) {
        return;
    }
    const std::string_view label = labelOf(stroke);
    // A prefix waits for its register or digit: the two make one line ("STO 1").
    if (calc.isOn && calc.prefixMode != PrefixMode::kNone) {
        appendPending(label);
        return;
    }
    writeLine(calc, label);
}

void Tape::appendPending(std::string_view label) {
    if (label.empty()) return;
    const size_t needed = label.size() + (pendingLength_ > 0 ? 1 : 0);
    // A list longer than any line can show loses its oldest labels.
    while (pendingLength_ > 0 && static_cast<size_t>(pendingLength_) + needed >= kPendingBytes) {
        const std::string_view list(pending_, static_cast<size_t>(pendingLength_));
        const size_t space = list.find(' ');
        const size_t drop = space == std::string_view::npos ? list.size() : space + 1;
        std::memmove(pending_, pending_ + drop, list.size() - drop);
        pendingLength_ -= static_cast<int>(drop);
        pendingCut_ = true;
    }
    if (label.size() >= kPendingBytes) return;
    if (pendingLength_ > 0) pending_[pendingLength_++] = ' ';
    std::memcpy(pending_ + pendingLength_, label.data(), label.size());
    pendingLength_ += static_cast<int>(label.size());
}

void Tape::writeLine(const Calculator& calc, std::string_view label) {
    const Display& d = *calc.display;
    char resultText[kTapeResultBytes];
    int resultLength = 0;
    std::string words;  // a message's words; numbers need none
    if (!calc.isOn) {
        resultLength = copyCut(kOff, resultText, kTapeResultBytes);
    } else if (d.error != ErrorCode::kNone && d.error != errorBefore_ && !d.statSecond) {
        resultLength = copyCut(annunciatorWords(errorName(d.error)), resultText, kTapeResultBytes);
    } else if (d.textShown && d.amortStep == 0) {
        words = spokenCells(d);
        resultLength = copyCut(words, resultText, kTapeResultBytes);
    } else {
        resultLength = shownCells(d, resultText, kTapeResultBytes);
    }
    if (resultLength == 0) resultLength = copyCut("blank", resultText, kTapeResultBytes);
    // The result keeps room for some keys.
    constexpr int kLongestResult = kTapeLineLength / 2;
    std::string_view result =
        firstCharacters({resultText, static_cast<size_t>(resultLength)}, kLongestResult);

    // number, pending labels, label; one space between.
    char keys[kPendingBytes + kNumberBytes + 64];
    size_t length = 0;
    const auto add = [&](std::string_view part) {
        if (part.empty() || length + part.size() + 1 >= sizeof keys) return;
        if (length > 0) keys[length++] = ' ';
        std::memcpy(keys + length, part.data(), part.size());
        length += part.size();
    };
    add({number_, static_cast<size_t>(numberLength_)});
    add({pending_, static_cast<size_t>(pendingLength_)});
    add(label);
    std::string_view list(keys, length);
    const int room =
        kTapeLineLength - static_cast<int>(kTapeSeparator.size()) - tapeTextLength(result);
    bool cut = pendingCut_;
    // A long list loses its front, whole labels first, so the key that wrote it stays. (A
    // list of no more bytes than the room has no more characters.)
    while (static_cast<int>(list.size()) + (cut ? 1 : 0) > room &&
           tapeTextLength(list) + (cut ? 1 : 0) > room) {
        const size_t space = list.find(' ');
        if (space == std::string_view::npos) {
            // One label longer than the room: its last characters.
            const int count = tapeTextLength(list);
            std::string_view tail = list;
            for (int n = count; n > room - 1 && !tail.empty();) {
                tail.remove_prefix(1);
                while (!tail.empty() && (static_cast<unsigned char>(tail[0]) & 0xc0) == 0x80) {
                    tail.remove_prefix(1);
                }
                --n;
            }
            list = tail;
            cut = true;
            break;
        }
        list.remove_prefix(space + 1);
        cut = true;
    }
    char line[kTapeKeysBytes];
    size_t lineLength = 0;
    if (cut) {
        std::memcpy(line, kEllipsis.data(), kEllipsis.size());
        lineLength = kEllipsis.size();
    }
    const size_t copied = std::min(list.size(), sizeof line - 1 - lineLength);
    std::memcpy(line + lineLength, list.data(), copied);
    lineLength += copied;
    if (calc_.tape) calc_.tape->push({line, lineLength}, result);
    numberLength_ = 0;
    pendingLength_ = 0;
    pendingCut_ = false;
}

}  // namespace zantor
