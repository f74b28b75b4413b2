#pragma once
// The halves a user keys. A double holds fifteen significant decimal digits of the number it
// stands for; past them its binary expansion is noise, on either side of the number. 4.145 is
// held as 4.14499999999999957..., so rounding the double itself would show 4.14 where the
// keyed text rounds, half away from zero, to 4.15. The display reads such a number by its
// fifteen digits.

namespace zantor {

// True when x's fifteen significant digits end exactly on a half at `decimals` places, of the
// fixed form or, with `scientific`, of the mantissa d.ddd; `away` is then the number rounded
// there away from zero. False for every other number, whose usual rounding stands.
bool roundHeldHalf(double x, int decimals, bool scientific, double& away);

}  // namespace zantor
