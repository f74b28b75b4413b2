#include "frontends/common/registers_view.h"

#include <algorithm>
#include <cstring>

#include "engine/key_names.h"
#include "frontends/common/tape.h"

namespace zantor {
namespace {

std::string_view label(KeyStroke stroke) {
    const char* name = keyLabel(stroke);
    return name != nullptr ? name : "?";
}

void copyInto(std::string_view text, char* out, size_t capacity) {
    const size_t length = std::min(text.size(), capacity - 1);
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
}

// A register's name and number ("R7", "CF12", "N3"), the number up to two digits.
static_assert(kStorageCount <= 100 && kCashFlowCount <= 100);
std::string_view numbered(char* buffer, std::string_view prefix, int index) {
    size_t length = prefix.size();
    std::memcpy(buffer, prefix.data(), length);
    if (index >= 10) buffer[length++] = static_cast<char>('0' + index / 10 % 10);
    buffer[length++] = static_cast<char>('0' + index % 10);
    return {buffer, length};
}

}  // namespace

RegistersView::RegistersView() : scratch_(clock_) {}

void RegistersView::add(std::string_view name, double value) {
    if (size_ >= kRegisterRowCapacity) return;
    RegisterRow& row = rows_[static_cast<size_t>(size_++)];
    copyInto(name, row.name, sizeof row.name);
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
    scratch_.digits = shown.digits;
    scratch_.decimalMark = shown.decimalMark;
    scratch_.groupMark = shown.groupMark;

    const FinanceRegisters& f = calc.finance;
    addKey(KeyStroke{ShiftState::kNone, key::kN}, f.tvmN);
    addKey(KeyStroke{ShiftState::kNone, key::kIYR}, f.tvmRate);
    addKey(KeyStroke{ShiftState::kNone, key::kPV}, f.tvmPV);
    addKey(KeyStroke{ShiftState::kNone, key::kPMT}, f.tvmPMT);
    addKey(KeyStroke{ShiftState::kNone, key::kFV}, f.tvmFV);
    addKey(key::kPYR, f.periodsPerYear);
    addText(label(key::kBEGEND), shown.beginMode ? "BEGIN" : "END");

    char name[8];
    add("M", calc.memory);
    for (int i = 0; i < kStorageCount; ++i) add(numbered(name, "R", i), calc.storage[i]);

    // The registers the cash-flow keys have reached.
    const int flows = std::clamp(calc.flowIndex, 0, kCashFlowCount);
    for (int j = 0; j < flows; ++j) {
        add(numbered(name, "CF", j), calc.cashFlows[j]);
        add(numbered(name, "N", j), calc.flowCounts[j]);
    }

    const StatRegisters& s = calc.stats;
    addKey(key::kStatN, s.statN);
    addKey(key::kSumX, s.sumX);
    addKey(key::kSumY, s.sumY);
    addKey(key::kSumX2, s.sumX2);
    addKey(key::kSumY2, s.sumY2);
    addKey(key::kSumXY, s.sumXY);

    addKey(KeyStroke{ShiftState::kNone, key::kCST}, f.cost);
    addKey(KeyStroke{ShiftState::kNone, key::kPRC}, f.price);
    addKey(KeyStroke{ShiftState::kNone, key::kMU}, f.muRate);
    addKey(KeyStroke{ShiftState::kNone, key::kMAR}, f.marRate);
}

const RegisterRow* RegistersView::find(std::string_view name) const {
    for (const RegisterRow& row : rows()) {
        if (name == row.name) return &row;
    }
    return nullptr;
}

}  // namespace zantor
