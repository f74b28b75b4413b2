// The table of the saved state's fields. Each entry is made from a pointer to the member it
// stands for, which gives its kind and length, so the table cannot name a field as of another
// type than the machine holds.
#include "engine/state_fields.h"

#include <array>
#include <limits>
#include <type_traits>

#include "display/display.h"

namespace zantor::state {
namespace {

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

template <class M>
struct MemberOf;
template <class Part, class T>
struct MemberOf<T Part::*> {
    using Type = T;
    using Owner = Part;
};

// A field's values: the member itself, or an array's elements.
template <class T>
struct Values {
    using Type = T;
    static constexpr int kCount = 1;
    static const T* at(const T& x, int) { return &x; }
};
template <class T, size_t N>
struct Values<std::array<T, N>> {
    using Type = T;
    static constexpr int kCount = static_cast<int>(N);
    static const T* at(const std::array<T, N>& xs, int i) { return &xs[static_cast<size_t>(i)]; }
};

template <auto M>
using ValuesOf = Values<typename MemberOf<decltype(M)>::Type>;

// The part of the machine a member belongs to.
const Calculator& part(const Calculator& calc, const Calculator*) {
    return calc;
}
const FinanceRegisters& part(const Calculator& calc, const FinanceRegisters*) {
    return calc.finance;
}
const StatRegisters& part(const Calculator& calc, const StatRegisters*) {
    return calc.stats;
}
const Display& part(const Calculator& calc, const Display*) {
    return *calc.display;
}

template <auto M>
const void* at(const Calculator& calc, const int32_t&, int i) {
    using Owner = typename MemberOf<decltype(M)>::Owner;
    return ValuesOf<M>::at(part(calc, static_cast<const Owner*>(nullptr)).*M, i);
}

const void* messageAgeAt(const Calculator&, const int32_t& messageAge, int) {
    return &messageAge;
}

using Where = const void* (*)(const Calculator&, const int32_t&, int);

template <size_t L>
constexpr Field field(const char (&name)[L], FieldKind kind, int count, Where at) {
    static_assert(L <= kFieldNameSize);
    Field out{};
    for (size_t i = 0; i < L; ++i) out.name[i] = name[i];
    out.kind = kind;
    out.count = static_cast<uint8_t>(count);
    out.since = 1;
    out.at = at;
    return out;
}

template <auto M, size_t L>
constexpr Field number(const char (&name)[L], int since = 1) {
    static_assert(std::is_same_v<typename ValuesOf<M>::Type, double>);
    Field out = field(name, FieldKind::kNumber, ValuesOf<M>::kCount, &at<M>);
    out.since = static_cast<uint8_t>(since);
    return out;
}

template <size_t L>
constexpr Field integer(const char (&name)[L], Where at, int count, int32_t lo, int32_t hi) {
    Field out = field(name, FieldKind::kInteger, count, at);
    out.lo = lo;
    out.hi = hi;
    return out;
}

template <auto M, size_t L>
constexpr Field integer(const char (&name)[L], int32_t lo, int32_t hi) {
    static_assert(std::is_same_v<typename ValuesOf<M>::Type, int32_t>);
    return integer(name, &at<M>, ValuesOf<M>::kCount, lo, hi);
}

template <auto M, size_t L>
constexpr Field flag(const char (&name)[L]) {
    static_assert(std::is_same_v<typename ValuesOf<M>::Type, bool>);
    return field(name, FieldKind::kFlag, 1, &at<M>);
}

// The reader and the writer copy a code as the 32-bit integer that holds it.
template <class T>
constexpr bool isCode() {
    if constexpr (std::is_enum_v<T>) {
        return std::is_same_v<std::underlying_type_t<T>, int32_t>;
    } else {
        return std::is_same_v<T, int32_t>;
    }
}

template <auto M, size_t L, size_t N>
constexpr Field choice(const char (&name)[L], const std::array<const char*, N>& names) {
    static_assert(isCode<typename ValuesOf<M>::Type>());
    Field out = field(name, FieldKind::kName, ValuesOf<M>::kCount, &at<M>);
    out.nameCount = static_cast<uint8_t>(N);
    out.names = names.data();
    return out;
}

constexpr Field kTable[] = {
    choice<&Calculator::shift>("shift", kShiftNames),
    choice<&Calculator::prefixMode>("prefix", kPrefixNames),
    number<&Calculator::storage>("storage"),
    number<&Calculator::memory>("memory"),

    number<&FinanceRegisters::muRate>("muRate"),
    number<&FinanceRegisters::cost>("cost"),
    number<&FinanceRegisters::price>("price"),
    number<&FinanceRegisters::marRate>("marRate"),
    number<&FinanceRegisters::tvmN>("tvmN"),
    number<&FinanceRegisters::tvmRate>("tvmRate"),
    number<&FinanceRegisters::tvmPV>("tvmPV"),
    number<&FinanceRegisters::tvmPMT>("tvmPMT"),
    number<&FinanceRegisters::tvmFV>("tvmFV"),
    number<&FinanceRegisters::irrRate>("irrRate"),
    number<&FinanceRegisters::tvmYears>("tvmYears"),
    number<&FinanceRegisters::nomRate>("nomRate"),
    number<&FinanceRegisters::effRate>("effRate"),
    number<&FinanceRegisters::periodsPerYear>("periodsPerYear"),

    number<&Calculator::amortPrincipal>("amortPrincipal"),
    number<&Calculator::amortInterest>("amortInterest"),
    number<&Calculator::amortBalance>("amortBalance"),
    integer<&Calculator::amortFirst>("amortFirst", kAnyInt, kMaxInt),
    integer<&Calculator::amortLast>("amortLast", kAnyInt, kMaxInt),

    number<&StatRegisters::statN>("statN"),
    number<&StatRegisters::sumX>("sumX"),
    number<&StatRegisters::sumY>("sumY"),
    number<&StatRegisters::sumX2>("sumX2"),
    number<&StatRegisters::sumY2>("sumY2"),
    number<&StatRegisters::sumXY>("sumXY"),
    number<&StatRegisters::devXX>("devXX"),
    number<&StatRegisters::devYY>("devYY"),
    // A text of version 1 has these worked out from the plain sums.
    number<&StatRegisters::meanX>("meanX", kVersionStatMoments),
    number<&StatRegisters::meanXRest>("meanXRest", kVersionStatMoments),
    number<&StatRegisters::meanY>("meanY", kVersionStatMoments),
    number<&StatRegisters::meanYRest>("meanYRest", kVersionStatMoments),
    number<&StatRegisters::momentXX>("momentXX", kVersionStatMoments),
    number<&StatRegisters::momentXXRest>("momentXXRest", kVersionStatMoments),
    number<&StatRegisters::momentYY>("momentYY", kVersionStatMoments),
    number<&StatRegisters::momentYYRest>("momentYYRest", kVersionStatMoments),
    number<&StatRegisters::momentXY>("momentXY", kVersionStatMoments),
    number<&StatRegisters::momentXYRest>("momentXYRest", kVersionStatMoments),

    number<&Calculator::cashFlows>("cashFlows"),
    integer<&Calculator::flowCounts>("flowCounts", kAnyInt, kMaxInt),
    // One more than the register last reached; 0 before any.
    integer<&Calculator::flowIndex>("flowIndex", 0, kCashFlowCount),
    flag<&Calculator::flowIndexTens>("flowIndexTens"),

    integer<&Calculator::level>("level", 0, kLevelCount - 1),
    choice<&Calculator::pendingOp>("pendingOp", kOpNames),
    number<&Calculator::pendingOperand>("pendingOperand"),
    choice<&Calculator::storeOp>("storeOp", kOpNames),
    number<&Calculator::secondValue>("secondValue"),
    choice<&Calculator::constantOp>("constantOp", kOpNames),
    number<&Calculator::constantOperand>("constantOperand"),
    flag<&Calculator::percentPending>("percentPending"),
    number<&Calculator::percentValue>("percentValue"),

    integer<&Display::digits>("display.digits", 0, kMaxDisp),
    choice<&Display::decimalMark>("display.decimalMark", kMarkNames),
    flag<&Display::beginMode>("display.beginMode"),
    flag<&Display::shiftAnnunciator>("display.shiftAnnunciator"),
    flag<&Display::statsAnnunciator>("display.statsAnnunciator"),
    flag<&Display::pendAnnunciator>("display.pendAnnunciator"),
    flag<&Display::inputAnnunciator>("display.inputAnnunciator"),
    flag<&Display::batteryAnnunciator>("display.batteryAnnunciator"),
    integer<&Display::amortStep>("display.amortStep", 0, 4),
    integer<&Display::cashFlowTag>("display.cashFlowTag", 0, 2),
    choice<&Display::error>("display.error", kErrorNames),
    flag<&Display::statSecond>("display.statSecond"),
    number<&Display::value>("display.value"),
    field("display.text", FieldKind::kText, 1, nullptr),
    flag<&Display::integerPartCut>("display.integerPartCut"),
    field("display.cells", FieldKind::kCells, 1, nullptr),
    flag<&Display::textShown>("display.textShown"),
    flag<&Display::messageShown>("display.messageShown"),
    integer("display.messageAge", &messageAgeAt, 1, 0, kMaxMessageAge),
    flag<&Display::entering>("display.entering"),
    integer<&Display::entryLength>("display.entryLength", 0, kMaxEntryLength),
    integer<&Display::pointPosition>("display.pointPosition", 0, kMaxEntryLength),
    integer<&Display::exponentPosition>("display.exponentPosition", 0, kMaxEntryLength),
    flag<&Display::exponentNegative>("display.exponentNegative"),
};

}  // namespace

constinit const std::span<const Field> kFields = kTable;

}  // namespace zantor::state
