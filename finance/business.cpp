#include "finance/business.h"

namespace zantor {
namespace {

// A markup of exactly −100 % prices everything at nothing; both directions refuse it, even
// PRC, which would not divide by it.
bool markupUsable(const FinanceRegisters& regs) {
    return regs.muRate != -100.0;
}

}  // namespace

SolveResult markupOnCost(const FinanceRegisters& regs) {
    if (regs.cost == 0) return {0, false};
    return {(regs.price - regs.cost) / regs.cost * 100, true};
}

SolveResult marginOnPrice(const FinanceRegisters& regs) {
    if (regs.price == 0) return {0, false};
    return {(regs.price - regs.cost) / regs.price * 100, true};
}

SolveResult costFromMarkup(const FinanceRegisters& regs) {
    if (!markupUsable(regs)) return {0, false};
    return {regs.price / (1 + regs.muRate / 100), true};
}

SolveResult priceFromMarkup(const FinanceRegisters& regs) {
    if (!markupUsable(regs)) return {0, false};
    return {regs.cost * (1 + regs.muRate / 100), true};
}

}  // namespace zantor
