#include "finance/business.h"

#include <cmath>

namespace zantor {
namespace {

// Infinite registers (a cost keyed as 1E999) can make a percentage that is not a number; that
// is a failure like a zero divisor, so no register ever holds one.
SolveResult answer(double value) {
    if (std::isnan(value)) return {0, false};
    return {value, true};
}

// A markup of exactly −100 % prices everything at nothing; both directions refuse it, even
// PRC, which would not divide by it.
bool markupUsable(const FinanceRegisters& regs) {
    return regs.muRate != -100.0;
}

}  // namespace

SolveResult markupOnCost(const FinanceRegisters& regs) {
    if (regs.cost == 0) return {0, false};
    return answer((regs.price - regs.cost) / regs.cost * 100);
}

SolveResult marginOnPrice(const FinanceRegisters& regs) {
    if (regs.price == 0) return {0, false};
    return answer((regs.price - regs.cost) / regs.price * 100);
}

SolveResult costFromMarkup(const FinanceRegisters& regs) {
    if (!markupUsable(regs)) return {0, false};
    return answer(regs.price / (1 + regs.muRate / 100));
}

SolveResult priceFromMarkup(const FinanceRegisters& regs) {
    if (!markupUsable(regs)) return {0, false};
    return answer(regs.cost * (1 + regs.muRate / 100));
}

}  // namespace zantor
