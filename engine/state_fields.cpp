// The walk over the saved state's fields, in the order they are written.
#include "engine/state_fields.h"

#include <limits>
#include <type_traits>

namespace zantor::state {
namespace {

// Enumerations are written by name; a null name is a value the machine never holds.
constexpr const char* kShiftNames[] = {"none", "orange", "purple"};
// Each name stands at the index equal to its enumerator's value, so reordering the list would give
// saved texts another meaning. The assertion below stops the build when a prefix mode is added
// without its name.
constexpr const char* kPrefixNames[] = {"none", "sto", "rcl", "disp", "stoCashFlow", "rclCashFlow"};
static_assert(std::size(kPrefixNames) == kPrefixModeCount);
// The null at index 6 keeps "recall" at 7. The reader skips null names, both when it matches a
// word and when it lists the allowed ones.
constexpr const char* kOpNames[] = {"none",   "add",   "subtract", "multiply",
                                    "divide", "power", nullptr,    "recall"};
constexpr const char* kErrorNames[] = {"none", "tvm", "full", "stat", "func"};
constexpr const char* kMarkNames[] = {nullptr, "point", "comma"};

// Paired with kMaxInt this sets no limit beyond the type's own. The reader parses into 64 bits
// first, so 2147483648 is refused as out of range instead of wrapping.
constexpr int32_t kAnyInt = std::numeric_limits<int32_t>::min();
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
constexpr int32_t kMaxDisp = 9;  // setDigits keeps DISP within 0 to 9
// An entry holds at most twelve characters; an E keyed after them makes thirteen.
constexpr int32_t kMaxEntryLength = kCellCount;

// A code is shown as the 32-bit integer it holds, and put back only when the visitor changed
// it (the writer's machine is never written to).
template <class E, size_t N>
void code(FieldVisitor& v, const char* name, E& x, int i, int count,
          const char* const (&names)[N]) {
    // The casts to int32_t and back lose nothing only with this underlying type.
    static_assert(std::is_same_v<std::underlying_type_t<E>, int32_t>);
    // The visitor works on this copy. A reader that finds a fault leaves it as it was, so the
    // machine's own value stays too.
    int32_t value = static_cast<int32_t>(x);
    v.code(name, value, i, count, names, N);
    if (value != static_cast<int32_t>(x)) x = static_cast<E>(value);
}

}  // namespace

// Out of line, so that each field of the walk is one short direct call.
[[gnu::noinline]] void FieldVisitor::number(const char* name, double& x) {
    onNumber(name, x, 0, 1);
}

void FieldVisitor::numbers(const char* name, double* xs, int count) {
    // Must run upward from 0: the reader finds the field's line at i == 0 and then takes one word
    // a call. From "5 6 7" it takes "5" and keeps "6 7" for the next.
    for (int i = 0; i < count; ++i) onNumber(name, xs[i], i, count);
}

// Both bounds are inclusive.
[[gnu::noinline]] void FieldVisitor::integer(const char* name, int32_t& x, int32_t lo, int32_t hi) {
    onInteger(name, x, 0, 1, lo, hi);
}

void FieldVisitor::integers(const char* name, int32_t* xs, int count, int32_t lo, int32_t hi) {
    for (int i = 0; i < count; ++i) onInteger(name, xs[i], i, count, lo, hi);
}

[[gnu::noinline]] void FieldVisitor::flag(const char* name, bool& x) {
    onFlag(name, x);
}

[[gnu::noinline]] void FieldVisitor::code(const char* name, int32_t& x, int i, int count,
                                          const char* const* names, int nameCount) {
    onCode(name, x, i, count, names, nameCount);
}

// The order and names here are the text format: the reader expects each field on the next line, so
// a field moved, renamed or added without a version test makes it refuse texts already saved. The
// walk has no early exit; after a fault the reader ignores the remaining calls.
void visitFields(Calculator& calc, int32_t& messageAge, FieldVisitor& v) {
    code(v, "shift", calc.shift, 0, 1, kShiftNames);
    code(v, "prefix", calc.prefixMode, 0, 1, kPrefixNames);
    // The array's size is also the number of words the reader demands on the line, so resizing it
    // makes older texts unreadable.
    v.numbers("storage", calc.storage.data(), static_cast<int>(calc.storage.size()));
    v.number("memory", calc.memory);

    FinanceRegisters& f = calc.finance;
    // Numbers carry no range: the reader takes infinities but refuses NaN.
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

    StatRegisters& s = calc.stats;
    v.number("statN", s.statN);
    v.number("sumX", s.sumX);
    v.number("sumY", s.sumY);
    v.number("sumX2", s.sumX2);
    v.number("sumY2", s.sumY2);
    v.number("sumXY", s.sumXY);
    v.number("devXX", s.devXX);
    v.number("devYY", s.devYY);
    // Added in version 2; a text of version 1 has them worked out from the plain sums.
    if (v.version() >= kVersionStatMoments) {
        // Skipped for version 1, where a line of this name is refused as no such field. readFields
        // calls setMomentsFromSums after the walk to fill these in.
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

    v.numbers("cashFlows", calc.cashFlows.data(), static_cast<int>(calc.cashFlows.size()));
    v.integers("flowCounts", calc.flowCounts.data(), kCashFlowCount, kAnyInt, kMaxInt);
    // One more than the register last reached; 0 before any.
    v.integer("flowIndex", calc.flowIndex, 0, kCashFlowCount);
    v.flag("flowIndexTens", calc.flowIndexTens);

    // An index into the pending levels, so it stops one short of their count. All levels are
    // written, whatever its value.
    v.integer("level", calc.level, 0, kLevelCount - 1);
    for (int i = 0; i < kLevelCount; ++i) {
        // Passing i and kLevelCount puts all the operations on one line, though each is converted
        // singly.
        code(v, "pendingOp", calc.pendingOp[static_cast<size_t>(i)], i, kLevelCount, kOpNames);
    }
    v.numbers("pendingOperand", calc.pendingOperand.data(),
              static_cast<int>(calc.pendingOperand.size()));
    code(v, "storeOp", calc.storeOp, 0, 1, kOpNames);
    v.number("secondValue", calc.secondValue);
    code(v, "constantOp", calc.constantOp, 0, 1, kOpNames);
    v.number("constantOperand", calc.constantOperand);
    v.flag("percentPending", calc.percentPending);
    v.number("percentValue", calc.percentValue);

    Display& d = *calc.display;
    v.integer("display.digits", d.digits, 0, kMaxDisp);
    // Already an int32_t, so it needs no converting copy. The grouping mark is not saved:
    // readFields sets it to the other of the two.
    v.code("display.decimalMark", d.decimalMark, 0, 1, kMarkNames, std::size(kMarkNames));
    v.flag("display.beginMode", d.beginMode);
    v.flag("display.shiftAnnunciator", d.shiftAnnunciator);
    v.flag("display.statsAnnunciator", d.statsAnnunciator);
    v.flag("display.pendAnnunciator", d.pendAnnunciator);
    v.flag("display.inputAnnunciator", d.inputAnnunciator);
    v.flag("display.batteryAnnunciator", d.batteryAnnunciator);
    v.integer("display.amortStep", d.amortStep, 0, 4);
    v.integer("display.cashFlowTag", d.cashFlowTag, 0, 2);
    code(v, "display.error", d.error, 0, 1, kErrorNames);
    v.flag("display.statSecond", d.statSecond);
    v.number("display.value", d.value);
    // The reader takes at most 31 characters and fills the rest of the 32 with zeros, so the text
    // stays terminated.
    v.onText("display.text", d.text);
    v.flag("display.integerPartCut", d.integerPartCut);
    // Glyphs and marks share one text: "2.5" is two cells, the first with a point. The reader
    // wants exactly kCellCount cells, marks not counted.
    v.onCells("display.cells", d.cells, d.marks);
    v.flag("display.textShown", d.textShown);
    v.flag("display.messageShown", d.messageShown);
    // An age, not a clock reading, since the clock differs at loading; readFields subtracts it
    // from the current time. It must be 0 when messageShown is off.
    v.integer("display.messageAge", messageAge, 0, kMaxMessageAge);
    v.flag("display.entering", d.entering);
    v.integer("display.entryLength", d.entryLength, 0, kMaxEntryLength);
    // Only the range is checked here; readFields has machineFault check the whole machine after
    // the walk.
    v.integer("display.pointPosition", d.pointPosition, 0, kMaxEntryLength);
    v.integer("display.exponentPosition", d.exponentPosition, 0, kMaxEntryLength);
    v.flag("display.exponentNegative", d.exponentNegative);
}

}  // namespace zantor::state
