#pragma once
// Business percentages on cost, price and the one percentage that MU and MAR share. CST and
// PRC read that percentage as a markup on cost.
#include "finance/registers.h"
#include "finance/tvm.h"

namespace zantor {

// Each is not ok (value 0, ERROR FUNC at the key) when its divisor is zero.
SolveResult markupOnCost(const FinanceRegisters& regs);     // MU: (price − cost) ÷ cost
SolveResult marginOnPrice(const FinanceRegisters& regs);    // MAR: (price − cost) ÷ price
SolveResult costFromMarkup(const FinanceRegisters& regs);   // CST: price ÷ (1 + MU)
SolveResult priceFromMarkup(const FinanceRegisters& regs);  // PRC: cost × (1 + MU)

}  // namespace zantor
