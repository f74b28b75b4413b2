#pragma once
// The tape's recorder: a line for every key that is not part of keying in a number, as a
// printing calculator prints it, written into the machine's TapeRing (engine/tape_ring.h).
//
//   keys (the number as it stood when the key was pressed, the prefixes, the key's label
//   under its shift) and result (the display after the key as it shows it; a message, a
//   cash-flow label or a newly lit error in the spoken display's words; "off"):
//
//   "2 +"        "2.00"
//   "3 ="        "5.00"
//   "5 STO 1"    "5.00"
//   "AMORT"      "1-12"
//   "0 1/x"      "function error"
//
// Digits, the point, E, +/- and ← while a number is keyed, and the shift keys, join the next
// line. Attached, it watches the machine's every key (Calculator::keyObserver); detached, the
// machine pays nothing for it. A line of a number costs a copy of the cells and no
// allocation: its text is written when the line is first read.
#include <cstdint>
#include <string_view>

#include "engine/calculator.h"
#include "engine/key_observer.h"
#include "engine/tape_ring.h"

namespace zantor {

class Tape final : public KeyObserver {
  public:
    // Attaches to calc (which must outlive it) and gives it a ring if it has none.
    explicit Tape(Calculator& calc);
    ~Tape();
    Tape(const Tape&) = delete;
    Tape& operator=(const Tape&) = delete;

    // The lines, 0 the oldest.
    int size() const { return calc_.tape ? calc_.tape->size() : 0; }
    std::string_view keys(int i) const;
    std::string_view result(int i) const;
    // Counts the changes, for a view that refreshes only when the tape changed.
    uint64_t changes() const { return calc_.tape ? calc_.tape->changes() : 0; }
    // Empties the tape (Clear tape); nothing else does.
    void clear();

    void keyPressed(const Calculator& calc, KeyCode code, const KeyFound& found) override;

  private:
    void appendPending(KeyStroke stroke);
    void writeLine(const Calculator& calc, KeyStroke stroke, ErrorCode errorBefore);

    Calculator& calc_;
    // The line being gathered: the number keyed (as the last key that keyed it left it), then
    // the keys that joined it.
    TapeRecord pending_;
};

// The display's cells as it shows them (see cellsText).
int shownCells(const Display& display, char* out, int capacity);

}  // namespace zantor
