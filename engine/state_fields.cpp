// The walk over the saved state's fields, in the order they are written.
#include "engine/state_fields.h"

#include <limits>
#include <type_traits>

namespace zantor::state {
namespace {

// Enumerations are written by name; a null name is a value the machine never holds.
constexpr const char* kShiftNames[] = {"none", "orange", "purple"};
constexpr const char* kPrefixNames[] = {"none", "sto", "rcl", "disp", "stoCashFlow", "rclCashFlow"};
static_assert(std::size(kPrefixNames) == kPrefixModeCount);
constexpr const char* kOpNames[] = {"none",   "add",   "subtract", "multiply",
                                    "divide", "power", nullptr,    "recall"};
constexpr const char* kErrorNames[] = {"none", "tvm", "full", "stat", "func"};
constexpr const char* kMarkNames[] = {nullptr, "point", "comma"};

constexpr int32_t kAnyInt = std::numeric_limits<int32_t>::min();
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
constexpr int32_t kMaxDisp = 9;  // setDigits keeps DISP within 0 to 9
// An entry holds at most twelve characters; an E keyed after them makes thirteen.
constexpr int32_t kMaxEntryLength = kCellCount;

template <size_t N>
void numbers(FieldVisitor& v, const char* name, std::array<double, N>& xs) {
    for (size_t i = 0; i < N; ++i) v.number(name, xs[i], static_cast<int>(i), N);
}

void integer(FieldVisitor& v, const char* name, int32_t& x, int32_t lo, int32_t hi) {
    v.integer(name, x, 0, 1, lo, hi);
}

// A code is shown as the 32-bit integer it holds, and put back only when the visitor changed
// it (the writer's machine is never written to).
template <class E, size_t N>
void code(FieldVisitor& v, const char* name, E& x, int i, int count,
          const char* const (&names)[N]) {
    static_assert(std::is_same_v<std::underlying_type_t<E>, int32_t>);
    int32_t value = static_cast<int32_t>(x);
    v.code(name, value, i, count, names, N);
    if (value != static_cast<int32_t>(x)) x = static_cast<E>(value);
}

}  // namespace

void visitFields(Calculator& calc, int32_t& messageAge, FieldVisitor& v) {
    code(v, "shift", calc.shift, 0, 1, kShiftNames);
    code(v, "prefix", calc.prefixMode, 0, 1, kPrefixNames);
    numbers(v, "storage", calc.storage);
    v.number("memory", calc.memory, 0, 1);

    FinanceRegisters& f = calc.finance;
    v.number("muRate", f.muRate, 0, 1);
    v.number("cost", f.cost, 0, 1);
    v.number("price", f.price, 0, 1);
    v.number("marRate", f.marRate, 0, 1);
    v.number("tvmN", f.tvmN, 0, 1);
    v.number("tvmRate", f.tvmRate, 0, 1);
    v.number("tvmPV", f.tvmPV, 0, 1);
    v.number("tvmPMT", f.tvmPMT, 0, 1);
    v.number("tvmFV", f.tvmFV, 0, 1);
    v.number("irrRate", f.irrRate, 0, 1);
    v.number("tvmYears", f.tvmYears, 0, 1);
    v.number("nomRate", f.nomRate, 0, 1);
    v.number("effRate", f.effRate, 0, 1);
    v.number("periodsPerYear", f.periodsPerYear, 0, 1);

    v.number("amortPrincipal", calc.amortPrincipal, 0, 1);
    v.number("amortInterest", calc.amortInterest, 0, 1);
    v.number("amortBalance", calc.amortBalance, 0, 1);
    integer(v, "amortFirst", calc.amortFirst, kAnyInt, kMaxInt);
    integer(v, "amortLast", calc.amortLast, kAnyInt, kMaxInt);

    StatRegisters& s = calc.stats;
    v.number("statN", s.statN, 0, 1);
    v.number("sumX", s.sumX, 0, 1);
    v.number("sumY", s.sumY, 0, 1);
    v.number("sumX2", s.sumX2, 0, 1);
    v.number("sumY2", s.sumY2, 0, 1);
    v.number("sumXY", s.sumXY, 0, 1);
    v.number("devXX", s.devXX, 0, 1);
    v.number("devYY", s.devYY, 0, 1);
    // Added in version 2; a text of version 1 has them worked out from the plain sums.
    if (v.version() >= kVersionStatMoments) {
        v.number("meanX", s.meanX, 0, 1);
        v.number("meanXRest", s.meanXRest, 0, 1);
        v.number("meanY", s.meanY, 0, 1);
        v.number("meanYRest", s.meanYRest, 0, 1);
        v.number("momentXX", s.momentXX, 0, 1);
        v.number("momentXXRest", s.momentXXRest, 0, 1);
        v.number("momentYY", s.momentYY, 0, 1);
        v.number("momentYYRest", s.momentYYRest, 0, 1);
        v.number("momentXY", s.momentXY, 0, 1);
        v.number("momentXYRest", s.momentXYRest, 0, 1);
    }

    numbers(v, "cashFlows", calc.cashFlows);
    for (int i = 0; i < kCashFlowCount; ++i) {
        v.integer("flowCounts", calc.flowCounts[static_cast<size_t>(i)], i, kCashFlowCount, kAnyInt,
                  kMaxInt);
    }
    // One more than the register last reached; 0 before any.
    integer(v, "flowIndex", calc.flowIndex, 0, kCashFlowCount);
    v.flag("flowIndexTens", calc.flowIndexTens);

    integer(v, "level", calc.level, 0, kLevelCount - 1);
    for (int i = 0; i < kLevelCount; ++i) {
        code(v, "pendingOp", calc.pendingOp[static_cast<size_t>(i)], i, kLevelCount, kOpNames);
    }
    numbers(v, "pendingOperand", calc.pendingOperand);
    code(v, "storeOp", calc.storeOp, 0, 1, kOpNames);
    v.number("secondValue", calc.secondValue, 0, 1);
    code(v, "constantOp", calc.constantOp, 0, 1, kOpNames);
    v.number("constantOperand", calc.constantOperand, 0, 1);
    v.flag("percentPending", calc.percentPending);
    v.number("percentValue", calc.percentValue, 0, 1);

    Display& d = *calc.display;
    integer(v, "display.digits", d.digits, 0, kMaxDisp);
    v.code("display.decimalMark", d.decimalMark, 0, 1, kMarkNames, std::size(kMarkNames));
    v.flag("display.beginMode", d.beginMode);
    v.flag("display.shiftAnnunciator", d.shiftAnnunciator);
    v.flag("display.statsAnnunciator", d.statsAnnunciator);
    v.flag("display.pendAnnunciator", d.pendAnnunciator);
    v.flag("display.inputAnnunciator", d.inputAnnunciator);
    v.flag("display.batteryAnnunciator", d.batteryAnnunciator);
    integer(v, "display.amortStep", d.amortStep, 0, 4);
    integer(v, "display.cashFlowTag", d.cashFlowTag, 0, 2);
    code(v, "display.error", d.error, 0, 1, kErrorNames);
    v.flag("display.statSecond", d.statSecond);
    v.number("display.value", d.value, 0, 1);
    v.text("display.text", d.text);
    v.flag("display.integerPartCut", d.integerPartCut);
    v.cells("display.cells", d.cells, d.marks);
    v.flag("display.textShown", d.textShown);
    v.flag("display.messageShown", d.messageShown);
    integer(v, "display.messageAge", messageAge, 0, kMaxMessageAge);
    v.flag("display.entering", d.entering);
    integer(v, "display.entryLength", d.entryLength, 0, kMaxEntryLength);
    integer(v, "display.pointPosition", d.pointPosition, 0, kMaxEntryLength);
    integer(v, "display.exponentPosition", d.exponentPosition, 0, kMaxEntryLength);
    v.flag("display.exponentNegative", d.exponentNegative);
}

}  // namespace zantor::state
