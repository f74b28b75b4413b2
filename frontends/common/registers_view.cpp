/*
 * Turns a calculator's registers into rows of text that a window can list. A refresh empties the
 * list, copies the machine's digits and marks to a scratch display, then appends rows in a fixed
 * order, each number formatted through that scratch display, so the machine's own display is only
 * read. Row order comes from the tables of keys and member pointers and from the order of the
 * calls in the refresh.
 */
#include "frontends/common/registers_view.h"

#include <algorithm>
#include <cstring>

#include "engine/key_names.h"
#include "frontends/common/tape.h"

namespace zantor {
namespace {

std::string_view label(KeyStroke stroke) {
    // A null label becomes "?", since a string_view must not be built from a null pointer.
    const char* name = keyLabel(stroke);
    return name != nullptr ? name : "?";
}

// Cuts the text to fit and always ends it with a null. The capacity must be at least 1, or
// capacity - 1 wraps round; the cut counts bytes, not characters.
void copyInto(std::string_view text, char* out, size_t capacity) {
    const size_t length = std::min(text.size(), capacity - 1);
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
}

// A register's name and number ("R7", "CF12", "N3"), the number up to two digits.
static_assert(kStorageCount <= 100 && kCashFlowCount <= 100);
// Writes no terminating null: the result views the caller's buffer, which must have room for the
// prefix and two digits. "CF" with 12 gives '1', then '2', length 4; with 3 the tens digit is
// skipped.
std::string_view numbered(char* buffer, std::string_view prefix, int index) {
    size_t length = prefix.size();
    std::memcpy(buffer, prefix.data(), length);
    if (index >= 10) buffer[length++] = static_cast<char>('0' + index / 10 % 10);
    buffer[length++] = static_cast<char>('0' + index % 10);
    return {buffer, length};
}

// The registers named by their keys, in the view's order.
struct FinanceRow {
    KeyStroke stroke;
    double FinanceRegisters::*reg;
};
struct StatRow {
    KeyStroke stroke;
    double StatRegisters::*reg;
};
constexpr KeyStroke plainKey(KeyCode code) {
    return {ShiftState::kNone, code};
}
constexpr FinanceRow kTvmRows[] = {{plainKey(key::kN), &FinanceRegisters::tvmN},
                                   {plainKey(key::kIYR), &FinanceRegisters::tvmRate},
                                   {plainKey(key::kPV), &FinanceRegisters::tvmPV},
                                   {plainKey(key::kPMT), &FinanceRegisters::tvmPMT},
                                   {plainKey(key::kFV), &FinanceRegisters::tvmFV},
                                   {key::kPYR, &FinanceRegisters::periodsPerYear}};
constexpr StatRow kStatRows[] = {
    {key::kStatN, &StatRegisters::statN}, {key::kSumX, &StatRegisters::sumX},
    {key::kSumY, &StatRegisters::sumY},   {key::kSumX2, &StatRegisters::sumX2},
    {key::kSumY2, &StatRegisters::sumY2}, {key::kSumXY, &StatRegisters::sumXY}};
constexpr FinanceRow kBusinessRows[] = {{plainKey(key::kCST), &FinanceRegisters::cost},
                                        {plainKey(key::kPRC), &FinanceRegisters::price},
                                        {plainKey(key::kMU), &FinanceRegisters::muRate},
                                        {plainKey(key::kMAR), &FinanceRegisters::marRate}};

}  // namespace

// The display is built on the clock, so clock_ must stay declared before scratch_.
RegistersView::RegistersView() : scratch_(clock_) {}

void RegistersView::add(std::string_view name, double value) {
    if (size_ >= kRegisterRowCapacity) return;
    RegisterRow& row = rows_[static_cast<size_t>(size_++)];
    copyInto(name, row.name, sizeof row.name);
    // One scratch display serves every number, so an error left from an earlier value is cleared
    // first.
    scratch_.error = ErrorCode::kNone;
    scratch_.showValue(value);
    shownCells(scratch_, row.value, sizeof row.value);
}

// Out of line: the label's lookup once rather than at every register.
void RegistersView::addKey(KeyStroke stroke, double value) {
    add(label(stroke), value);
}

void RegistersView::addText(std::string_view name, std::string_view value) {
    if (size_ >= kRegisterRowCapacity) return;
    RegisterRow& row = rows_[static_cast<size_t>(size_++)];
    copyInto(name, row.name, sizeof row.name);
    copyInto(value, row.value, sizeof row.value);
}

void RegistersView::refresh(const Calculator& calc) {
    size_ = 0;
    if (!calc.display) return;
    const Display& shown = *calc.display;
    // Set before the first row, because add formats its value at once.
    scratch_.digits = shown.digits;
    scratch_.decimalMark = shown.decimalMark;
    scratch_.groupMark = shown.groupMark;

    const FinanceRegisters& f = calc.finance;
    for (const FinanceRow& row : kTvmRows) addKey(row.stroke, f.*row.reg);
    addText(label(key::kBEGEND), shown.beginMode ? "BEGIN" : "END");

    char name[8];
    add("M", calc.memory);
    for (int i = 0; i < kStorageCount; ++i) add(numbered(name, "R", i), calc.storage[i]);

    // The registers the cash-flow keys have reached.
    const int flows = std::clamp(calc.flowIndex, 0, kCashFlowCount);
    // With flowIndex 3 this adds CF0, N0 up to CF2, N2. The name buffer can be reused because add
    // copies it into the row.
    for (int j = 0; j < flows; ++j) {
        add(numbered(name, "CF", j), calc.cashFlows[j]);
        add(numbered(name, "N", j), calc.flowCounts[j]);
    }

    for (const StatRow& row : kStatRows) addKey(row.stroke, calc.stats.*row.reg);
    for (const FinanceRow& row : kBusinessRows) addKey(row.stroke, f.*row.reg);
}

// The pointer leads into the view's own rows, which the next refresh rewrites.
const RegisterRow* RegistersView::find(std::string_view name) const {
    for (const RegisterRow& row : rows()) {
        if (name == row.name) return &row;
    }
    return nullptr;
}

}  // namespace zantor
