#pragma once
// The halves a user keys. A double holds fifteen significant decimal digits of the number it
// stands for; past them its binary expansion is noise, on either side of the number. 4.145 is
// held as 4.14499999999999957..., so rounding the double itself would show 4.14 where the
// keyed text rounds, half away from zero, to 4.15. The display reads such a number by its
// fifteen digits.
//
// Writing the fifteen digits costs as much as the rest of showing a number, and nearly every
// number is no half, so each test below first asks whether x lies near enough to a half to be
// one; only those it cannot rule out are written out.
#include "display/number_text.h"

namespace zantor {

// True when x's fifteen significant digits end exactly on a half at `decimals` places after
// the point; `away` is then the number rounded there away from zero. False for every other
// number, whose usual rounding stands, and `away` is left as it was.
bool roundHeldHalfFixed(double x, int decimals, double& away);

// The same for the mantissa d.ddd of the scientific form. `thirteen` is x's digits rounded to
// thirteen places (significantDigits(x)), which the display has made already to lay x out.
bool roundHeldHalfScientific(double x, const SignificantDigits& thirteen, int decimals,
                             double& away);

}  // namespace zantor
