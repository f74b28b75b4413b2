#pragma once
// Nominal and effective annual rates: a nominal rate compounded P times a year earns the same
// as the effective rate compounded once.
#include "finance/tvm.h"

namespace zantor {

// Nominal rate in percent from the effective rate E in percent; not ok (value 0) when P is 0
// or E is −100 or below.
SolveResult nominalFromEffective(double effective, double periodsPerYear);

// Effective rate in percent from the nominal rate R in percent; not ok (value 0) when P is 0.
SolveResult effectiveFromNominal(double nominal, double periodsPerYear);

}  // namespace zantor
