#pragma once
// The tape's lines: the last kTapeCapacity lines of what was keyed and what it gave, in a ring
// of fixed-size entries made once, so writing a line never allocates. The ring is the user's
// record, kept with the machine (and saved with it) but never cleared by the machine's keys.
//
// A line is "keys: result". The recorder (frontends/common/tape.h) writes it as it saw it (the
// number's cells, the keys pressed, the display's cells after) and the text is written out
// the first time the line is read, so a key pays for no formatting; a line read from a saved
// state is text from the start.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "display/display.h"
#include "engine/key_labels.h"

namespace zantor {

inline constexpr int kTapeCapacity = 1000;
// A line as shown, "keys: result", in characters (code points), at most.
inline constexpr int kTapeLineLength = 80;
inline constexpr std::string_view kTapeSeparator = ": ";
// Room for a line of kTapeLineLength characters of up to three bytes each, and its end.
inline constexpr int kTapeKeysBytes = 3 * kTapeLineLength + 4;
inline constexpr int kTapeResultBytes = 72;
// The result keeps room for some keys.
inline constexpr int kTapeLongestResult = kTapeLineLength / 2;
// The keys a line remembers, the last of them (a line shows fewer: each takes two characters
// or more).
inline constexpr int kTapeStrokes = kTapeLineLength / 2;

// Cells as the display holds them.
struct TapeCells {
    std::array<GlyphCode, kCellCount> cells{};
    std::array<SeparatorMark, kCellCount> marks{};
    int8_t decimalMark = kMarkPoint;
};

// The cells as the display shows them, blanks at both ends, the entry's cursor and a trailing
// decimal mark left out ("-1,228.00", "13", "1-12"). Returns the length written (out always
// ends with '\0').
int cellsText(const TapeCells& cells, char* out, int capacity);

// A key as the tape keeps it: the shift it was pressed under and its code.
inline constexpr uint8_t tapeStroke(KeyStroke stroke) {
    return static_cast<uint8_t>(static_cast<int>(stroke.shift) * kKeyCount + stroke.code);
}

// A line as the recorder saw it.
// Small and in the order a key writes it: a line costs two cache lines.
struct TapeRecord {
    enum class Result : uint8_t {
        kCells,  // the number result shows
        kWords,  // the message result shows, in words
        kError,  // the error the key lit, in words
        kText,   // resultText ("off")
    };
    Result resultKind = Result::kCells;
    int8_t cashFlowTag = 0;
    ErrorCode error = ErrorCode::kNone;
    bool hasNumber = false;
    bool strokesCut = false;  // keys before the first were lost
    uint8_t strokeCount = 0;
    TapeCells result;  // the display after the key
    TapeCells number;  // the number being keyed when the line's first key was pressed
    std::array<uint8_t, kTapeStrokes> strokes{};  // the keys, the last kTapeStrokes of them
    const char* resultText = nullptr;             // a text that lives as long as the program
};

// Writes the words for a record's message or error into out, ending it with '\0'. The words
// are the spoken display's (frontends/common), which the recorder hands the ring.
using TapeWords = void (*)(const TapeRecord& record, char* out, size_t capacity);

// The characters (code points) of a UTF-8 text; -1 where it is not well formed UTF-8 or holds
// a control character.
int tapeTextLength(std::string_view text);

// Whether keys and result make a line the tape holds: neither empty, well formed and without
// control characters, each within its entry, at most kTapeLineLength characters in all.
bool isTapeLine(std::string_view keys, std::string_view result);

class TapeRing {
  public:
    TapeRing();
    ~TapeRing();
    TapeRing(const TapeRing&) = delete;
    TapeRing& operator=(const TapeRing&) = delete;

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Line i, 0 the oldest; empty for an i out of range.
    std::string_view keys(int i) const;
    std::string_view result(int i) const;

    // Appends a line of text, the oldest going once the ring is full. False (and nothing
    // written) for a line isTapeLine refuses.
    bool push(std::string_view keys, std::string_view result);
    // Appends a line as the recorder saw it, to be filled in at once through the record
    // returned (which the ring keeps until the line goes).
    TapeRecord& pushRecord() {
        Entry& entry = append();
        entry.written = false;
        return entry.record;
    }
    // The words for the records' messages and errors; without, a message is written as its
    // cells and an error as nothing.
    void setWords(TapeWords words) { words_ = words; }
    void clear();
    // Counts every push and clear, so a view can tell the tape changed since it last looked.
    uint64_t changes() const { return changes_; }

  private:
    struct alignas(64) Entry {
        TapeRecord record;
        // Whether keys and result hold the line's text yet; until then, record is the line.
        mutable bool written = false;
        mutable char keys[kTapeKeysBytes];
        mutable char result[kTapeResultBytes];

        void write(TapeWords words) const;
    };
    // The slot of a new line (the oldest's, once the ring is full). Inline: the recorder
    // calls it on most keys.
    Entry& append() {
        Entry* entry = &entries_[static_cast<size_t>(first_)];
        if (size_ < kTapeCapacity) {
            const int at = first_ + size_;
            entry = &entries_[static_cast<size_t>(at < kTapeCapacity ? at : at - kTapeCapacity)];
            ++size_;
        } else {
            first_ = first_ + 1 < kTapeCapacity ? first_ + 1 : 0;
        }
        ++changes_;
        return *entry;
    }
    const Entry* written(int i) const;

    std::unique_ptr<Entry[]> entries_;
    int first_ = 0;
    int size_ = 0;
    uint64_t changes_ = 0;
    TapeWords words_ = nullptr;
};

}  // namespace zantor
