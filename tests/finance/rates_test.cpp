// The nominal and effective annual rates, converted each into the other.
#include "finance/rates.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zantor {
namespace {

TEST(RateConversion, NominalAndEffective) {
    struct Case {
        double nominal, periods, effective;
    } const cases[] = {
        {12, 12, 12.682503013196978},   // monthly
        {7, 1, 7},                      // yearly: the same rate
        {-30, 4, -26.790585937499984},  // a falling value compounds too
        {-250, 2, -93.75},              // below −100 % a period the base is negative
    };
    for (const Case& c : cases) {
        const SolveResult e = effectiveFromNominal(c.nominal, c.periods);
        EXPECT_TRUE(e.ok);
        EXPECT_NEAR(e.value, c.effective, 1e-12 * std::fabs(c.effective) + 1e-13) << c.nominal;
        // Back again only where each period keeps some value: below that the power is
        // not one to one.
        if (1 + c.nominal / (100 * c.periods) > 0) {
            const SolveResult n = nominalFromEffective(c.effective, c.periods);
            EXPECT_TRUE(n.ok);
            EXPECT_NEAR(n.value, c.nominal, 1e-9) << c.nominal;
        }
    }
}

TEST(RateConversion, Failures) {
    EXPECT_FALSE(nominalFromEffective(-100, 12).ok);
    EXPECT_FALSE(nominalFromEffective(-150, 12).ok);
    EXPECT_EQ(nominalFromEffective(-100, 12).value, 0);
    EXPECT_FALSE(nominalFromEffective(5, 0).ok);
    EXPECT_FALSE(effectiveFromNominal(5, 0).ok);
}

}  // namespace
}  // namespace zantor
