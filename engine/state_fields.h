#pragma once
// The fields of the saved state, in the order they are written: one list that the writer and
// the reader both walk, so the two cannot disagree on a name, a kind or a range.
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "display/display.h"
#include "engine/calculator.h"

namespace zantor::state {

// Enumerations are written by name; a null name is a value the machine never holds.
constexpr std::array<const char*, 3> kShiftNames = {"none", "orange", "purple"};
constexpr std::array<const char*, kPrefixModeCount> kPrefixNames = {
    "none", "sto", "rcl", "disp", "stoCashFlow", "rclCashFlow"};
constexpr std::array<const char*, 8> kOpNames = {"none",   "add",   "subtract", "multiply",
                                                 "divide", "power", nullptr,    "recall"};
constexpr std::array<const char*, 5> kErrorNames = {"none", "tvm", "full", "stat", "func"};
constexpr std::array<const char*, 3> kMarkNames = {nullptr, "point", "comma"};

constexpr int32_t kAnyInt = std::numeric_limits<int32_t>::min();
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
constexpr int32_t kMaxDisp = 9;  // setDigits keeps DISP within 0 to 9
// An entry holds at most twelve characters; an E keyed after them makes thirteen.
constexpr int32_t kMaxEntryLength = kCellCount;
// A message's age past its time counts the same however far past: it ends at the next tick.
constexpr int32_t kMaxMessageAge = static_cast<int32_t>(kMessageTimeMs) + 1;

// The version that brought the statistics sums about the mean; the tape's section came with
// the next (kTapeSinceVersion, engine/state_tape.h).
constexpr int kVersionStatMoments = 2;

// Walks every field of `calc` (a Calculator, const for the writer) with the visitor, in the
// order they are written; `v.since(version)` says whether the text has the fields a version
// brought. `messageAge` stands for the display's message time, which is kept relative to the
// clock.
template <class Machine, class Visitor>
void visitFields(Machine& calc, int32_t& messageAge, Visitor& v) {
    v.choice("shift", calc.shift, kShiftNames);
    v.choice("prefix", calc.prefixMode, kPrefixNames);
    v.numbers("storage", calc.storage);
    v.number("memory", calc.memory);

    auto& f = calc.finance;
    v.number("muRate", f.muRate);
    v.number("cost", f.cost);
    v.number("price", f.price);
    v.number("marRate", f.marRate);
    v.number("tvmN", f.tvmN);
    v.number("tvmRate", f.tvmRate);
    v.number("tvmPV", f.tvmPV);
    v.number("tvmPMT", f.tvmPMT);
    v.number("tvmFV", f.tvmFV);
    v.number("irrRate", f.irrRate);
    v.number("tvmYears", f.tvmYears);
    v.number("nomRate", f.nomRate);
    v.number("effRate", f.effRate);
    v.number("periodsPerYear", f.periodsPerYear);

    v.number("amortPrincipal", calc.amortPrincipal);
    v.number("amortInterest", calc.amortInterest);
    v.number("amortBalance", calc.amortBalance);
    v.integer("amortFirst", calc.amortFirst, kAnyInt, kMaxInt);
    v.integer("amortLast", calc.amortLast, kAnyInt, kMaxInt);

    auto& s = calc.stats;
    v.number("statN", s.statN);
    v.number("sumX", s.sumX);
    v.number("sumY", s.sumY);
    v.number("sumX2", s.sumX2);
    v.number("sumY2", s.sumY2);
    v.number("sumXY", s.sumXY);
    v.number("devXX", s.devXX);
    v.number("devYY", s.devYY);
    // Added in version 2; a text of version 1 has them worked out from the plain sums.
    if (v.since(kVersionStatMoments)) {
        v.number("meanX", s.meanX);
        v.number("meanXRest", s.meanXRest);
        v.number("meanY", s.meanY);
        v.number("meanYRest", s.meanYRest);
        v.number("momentXX", s.momentXX);
        v.number("momentXXRest", s.momentXXRest);
        v.number("momentYY", s.momentYY);
        v.number("momentYYRest", s.momentYYRest);
        v.number("momentXY", s.momentXY);
        v.number("momentXYRest", s.momentXYRest);
    }

    v.numbers("cashFlows", calc.cashFlows);
    v.integers("flowCounts", calc.flowCounts, kAnyInt, kMaxInt);
    // One more than the register last reached; 0 before any.
    v.integer("flowIndex", calc.flowIndex, 0, kCashFlowCount);
    v.flag("flowIndexTens", calc.flowIndexTens);

    v.integer("level", calc.level, 0, kLevelCount - 1);
    v.choices("pendingOp", calc.pendingOp, kOpNames);
    v.numbers("pendingOperand", calc.pendingOperand);
    v.choice("storeOp", calc.storeOp, kOpNames);
    v.number("secondValue", calc.secondValue);
    v.choice("constantOp", calc.constantOp, kOpNames);
    v.number("constantOperand", calc.constantOperand);
    v.flag("percentPending", calc.percentPending);
    v.number("percentValue", calc.percentValue);

    auto& d = *calc.display;
    v.integer("display.digits", d.digits, 0, kMaxDisp);
    v.choice("display.decimalMark", d.decimalMark, kMarkNames);
    v.flag("display.beginMode", d.beginMode);
    v.flag("display.shiftAnnunciator", d.shiftAnnunciator);
    v.flag("display.statsAnnunciator", d.statsAnnunciator);
    v.flag("display.pendAnnunciator", d.pendAnnunciator);
    v.flag("display.inputAnnunciator", d.inputAnnunciator);
    v.flag("display.batteryAnnunciator", d.batteryAnnunciator);
    v.integer("display.amortStep", d.amortStep, 0, 4);
    v.integer("display.cashFlowTag", d.cashFlowTag, 0, 2);
    v.choice("display.error", d.error, kErrorNames);
    v.flag("display.statSecond", d.statSecond);
    v.number("display.value", d.value);
    v.quoted("display.text", d.text);
    v.flag("display.integerPartCut", d.integerPartCut);
    v.cells("display.cells", d.cells, d.marks);
    v.flag("display.textShown", d.textShown);
    v.flag("display.messageShown", d.messageShown);
    v.integer("display.messageAge", messageAge, 0, kMaxMessageAge);
    v.flag("display.entering", d.entering);
    v.integer("display.entryLength", d.entryLength, 0, kMaxEntryLength);
    v.integer("display.pointPosition", d.pointPosition, 0, kMaxEntryLength);
    v.integer("display.exponentPosition", d.exponentPosition, 0, kMaxEntryLength);
    v.flag("display.exponentNegative", d.exponentNegative);
}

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
