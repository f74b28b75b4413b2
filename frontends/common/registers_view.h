#pragma once
// The registers at a glance: rows of name and value for the time value of money (N, I/YR,
// PV, PMT, FV, P/YR, BEG/END), the memory and R0 to R9, the cash flows in use with their
// counts, the statistics count and sums, and CST, PRC, MU, MAR. Each value is written as the
// display would show it at the machine's DISP and marks ("100,000.00"), through a display of
// the view's own, into fixed rows: refreshing after every key costs no allocation.
#include <array>
#include <span>

#include "display/clock.h"
#include "display/display.h"
#include "engine/calculator.h"

namespace zantor {

struct RegisterRow {
    char name[12];   // "PV", "R3", "CF2", "N2", "Σx²"
    char value[32];  // "100,000.00", "BEGIN", "END"
};

// Every row the view can hold: seven, eleven, two per cash flow, six and four.
inline constexpr int kRegisterRowCapacity = 7 + 1 + kStorageCount + 2 * kCashFlowCount + 6 + 4;

class RegistersView {
  public:
    RegistersView();
    RegistersView(const RegistersView&) = delete;
    RegistersView& operator=(const RegistersView&) = delete;

    // Rewrites every row from the machine (a machine not loaded leaves no rows).
    void refresh(const Calculator& calc);

    std::span<const RegisterRow> rows() const { return {rows_.data(), static_cast<size_t>(size_)}; }
    // The row named name, or nullptr.
    const RegisterRow* find(std::string_view name) const;

  private:
    void add(std::string_view name, double value);
    void addKey(KeyStroke stroke, double value);  // named by the key's label
    void addText(std::string_view name, std::string_view value);

    ManualClock clock_;
    Display scratch_;
    std::array<RegisterRow, kRegisterRowCapacity> rows_{};
    int size_ = 0;
};

}  // namespace zantor
