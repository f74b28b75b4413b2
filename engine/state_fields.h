#pragma once
// The fields of the saved state, in the order they are written: one walk that the writer and
// the reader both take, so the two cannot disagree on a name, a kind or a range.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "display/display.h"
#include "engine/calculator.h"

namespace zantor::state {

// The version that brought the statistics sums about the mean; the tape's section came with
// the next (kTapeSinceVersion, engine/state_tape.h).
constexpr int kVersionStatMoments = 2;

// A message's age past its time counts the same however far past: it ends at the next tick.
constexpr int32_t kMaxMessageAge = static_cast<int32_t>(kMessageTimeMs) + 1;

// What visitFields shows the fields to, value by value: value `i` of the `count` on a
// field's line (an array's elements; 0 of 1 for a single value). The names of a code's values
// are `names`, `nameCount` of them; a null name is a code the machine never holds. The walk is
// one function for every visitor, its fields passed as arguments rather than kept in a table,
// so they take no room in the page's memory.
class FieldVisitor {
  public:
    explicit FieldVisitor(int version) : version_(version) {}
    // The version of the text: the fields of a later one are left out.
    int version() const { return version_; }

    // What the walk calls for each field: out of line, so that a field costs one short call.
    void number(const char* name, double& x);
    void numbers(const char* name, double* xs, int count);
    void integer(const char* name, int32_t& x, int32_t lo, int32_t hi);
    void integers(const char* name, int32_t* xs, int count, int32_t lo, int32_t hi);
    void flag(const char* name, bool& x);
    void code(const char* name, int32_t& x, int i, int count, const char* const* names,
              int nameCount);

    // What each visitor does with a value.
    virtual void onNumber(const char* name, double& x, int i, int count) = 0;
    virtual void onInteger(const char* name, int32_t& x, int i, int count, int32_t lo,
                           int32_t hi) = 0;
    virtual void onFlag(const char* name, bool& x) = 0;
    virtual void onCode(const char* name, int32_t& x, int i, int count, const char* const* names,
                        int nameCount) = 0;
    virtual void onText(const char* name, char (&text)[32]) = 0;
    virtual void onCells(const char* name, std::array<GlyphCode, kCellCount>& cells,
                         std::array<SeparatorMark, kCellCount>& marks) = 0;

  protected:
    ~FieldVisitor() = default;

  private:
    int version_;
};

// Shows every field of `calc` of the visitor's version to it, in the order they are written.
// `messageAge` stands for the display's message time, which is kept relative to the clock.
// (The writer's machine is read only: its visitor changes nothing it is shown.)
void visitFields(Calculator& calc, int32_t& messageAge, FieldVisitor& v);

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
