#pragma once
// The fields of the saved state, in the order they are written: one table that the writer and
// the reader both walk, so the two cannot disagree on a name, a kind or a range.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/calculator.h"

namespace zantor::state {

// The version that brought the statistics sums about the mean; the tape's section came with
// the next (kTapeSinceVersion, engine/state_tape.h).
constexpr int kVersionStatMoments = 2;

// A message's age past its time counts the same however far past: it ends at the next tick.
constexpr int32_t kMaxMessageAge = static_cast<int32_t>(kMessageTimeMs) + 1;

// How a field's values are written.
enum class FieldKind : uint8_t {
    kNumber,   // doubles, as appendStateNumber writes them
    kInteger,  // 32-bit integers in decimal, within lo to hi
    kFlag,     // yes or no
    kName,     // 32-bit codes, each written as its name in `names`
    kText,     // the display's text, in double quotes
    kCells,    // the display's cells with their marks, in double quotes
};

// The longest name and its end.
constexpr size_t kFieldNameSize = 28;

struct Field {
    // Held in the table itself rather than pointed to: the table packs smaller so.
    char name[kFieldNameSize];
    FieldKind kind;
    uint8_t count;      // the values on its line, one space between (an array's length)
    uint8_t since;      // the version that brought it
    uint8_t nameCount;  // of a kName field; a null name is a code the machine never holds
    // Where value `i` of the field lies (0 for a field of one value); `messageAge` stands for
    // the display's message time, which is kept relative to the clock. None for a text or the
    // cells, which the kind names.
    const void* (*at)(const Calculator& calc, const int32_t& messageAge, int i);
    const char* const* names;
    int32_t lo, hi;  // of a kInteger field
};

// Every field of the newest version, in the order they are written.
extern const std::span<const Field> kFields;

// The cells as text: each glyph's character followed by its mark ('.' or ','), as zantor-keys
// prints the display, except that glyph 33 (drawn as an 8) is 'B' so every character names
// one glyph.
char cellCharacter(GlyphCode code);
// The glyph a character names, or -1.
int glyphOfCellCharacter(char c);

// The text of a loaded machine, header to end.
std::string writeFields(const Calculator& calc);
// Reads a whole text of any version into a loaded machine, turning an older one into the
// newest: false with `reason` on the first fault, which may leave the machine part read (the
// caller reads into a scratch machine first). With `tapeReason`, the tape's section is read
// into the machine's tape too, and a fault in it alone empties the tape and is told there;
// without, the section is passed over.
bool readFields(Calculator& calc, std::string_view text, std::string& reason,
                std::string* tapeReason);

}  // namespace zantor::state
