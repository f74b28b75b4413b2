// The registers at a glance: every register by name, each value as the display shows it at
// the machine's DISP and marks.
#include "frontends/common/registers_view.h"

#include <gtest/gtest.h>

#include <string>

#include "support/calculator_fixture.h"

namespace zantor {
namespace {

// Keys are pressed on the fixture's calculator, the view is refreshed from that machine, and rows
// are looked up by name so their text can be compared. One machine serves a whole test, so later
// keys build on the registers, decimal places and marks left by earlier ones.
class RegistersViewTest : public CalculatorTest {
  protected:
    std::string value(std::string_view name) {
        // Refreshing on each lookup lets a test press more keys between two expectations and still
        // read current values.
        view.refresh(calc);
        const RegisterRow* row = view.find(name);
        // A missing row comes back as text, so the failed comparison names it instead of
        // dereferencing null.
        return row != nullptr ? row->value : "(no row " + std::string(name) + ")";
    }

    RegistersView view;
};

TEST_F(RegistersViewTest, ShowsTheLoanAsTheDisplayWould) {
    keys("360 N 6 I/YR 100000 PV 0 FV PMT");
    EXPECT_EQ(value("N"), "360.00");
    EXPECT_EQ(value("I/YR"), "6.00");
    EXPECT_EQ(value("PV"), "100,000.00");
    EXPECT_EQ(value("PMT"), "-599.55");
    EXPECT_EQ(value("FV"), "0.00");
    EXPECT_EQ(value("P/YR"), "12.00");
    EXPECT_EQ(value("BEG/END"), "END");
    // Only the format changes here: the stored payment shown as -599.55 now reads -599.5505, and
    // the marks key then swaps point and comma.
    keys("BEG/END DISP 4");
    EXPECT_EQ(value("PV"), "100,000.0000");
    EXPECT_EQ(value("BEG/END"), "BEGIN");
    keys("./,");
    EXPECT_EQ(value("PMT"), "-599,5505");
    EXPECT_EQ(value("PV"), "100.000,0000");
}

TEST_F(RegistersViewTest, ListsEveryRegisterInOrder) {
    keys("5 STO 3 7 →M 1 E 200 STO 9 DISP 0");
    // The rows are read directly below, without value(), so the view has to be refreshed by hand.
    view.refresh(calc);
    std::string names;
    for (const RegisterRow& row : view.rows()) names += std::string(row.name) + " ";
    EXPECT_EQ(names,
              "N I/YR PV PMT FV P/YR BEG/END M R0 R1 R2 R3 R4 R5 R6 R7 R8 R9 n Σx Σy Σx² Σy² Σxy "
              "CST PRC MU MAR ");
    EXPECT_EQ(value("R3"), "5");
    EXPECT_EQ(value("M"), "7");
    EXPECT_EQ(value("R9"), "1E200");
}

TEST_F(RegistersViewTest, ShowsTheCashFlowsInUseWithTheirCounts) {
    keys("1000 +/- CFj 300 CFj 4 Nj");
    EXPECT_EQ(value("CF0"), "-1,000.00");
    EXPECT_EQ(value("N0"), "1.00");
    EXPECT_EQ(value("CF1"), "300.00");
    EXPECT_EQ(value("N1"), "4.00");
    // This direct find relies on the refresh made by the last value() call. Only two flows were
    // keyed, so no third row exists.
    EXPECT_EQ(view.find("CF2"), nullptr);
}

// The points (1, 2) and (3, 4) give Σx² = 1 + 9 = 10, Σy² = 4 + 16 = 20 and Σxy = 2 + 12 = 14. A
// 20 percent markup on a cost of 100 gives the price 120.
TEST_F(RegistersViewTest, ShowsTheStatisticsAndTheBusinessRegisters) {
    keys("1 INPUT 2 Σ+ 3 INPUT 4 Σ+ 20 MU 100 CST PRC");
    EXPECT_EQ(value("n"), "2.00");
    EXPECT_EQ(value("Σx"), "4.00");
    EXPECT_EQ(value("Σy"), "6.00");
    EXPECT_EQ(value("Σx²"), "10.00");
    EXPECT_EQ(value("Σy²"), "20.00");
    EXPECT_EQ(value("Σxy"), "14.00");
    EXPECT_EQ(value("MU"), "20.00");
    EXPECT_EQ(value("CST"), "100.00");
    EXPECT_EQ(value("PRC"), "120.00");
}

}  // namespace
}  // namespace zantor
