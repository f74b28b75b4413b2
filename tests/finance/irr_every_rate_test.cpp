// IRR/YR for series whose rate the iteration from the last result does not reach: a loss of
// more than 100 % a year at several periods a year, and series with several rates. Every
// rate above −100 % a period is searched then, and the one nearest to 0 % is shown.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <utility>

#include "finance/cash_flows.h"

namespace zantor {
namespace {

struct Series {
    CashFlows flows{};
    FlowCounts counts{};
};

// Σ CFt ÷ (1 + i)^t term by term, and the sum of the terms' sizes, in long double.
std::pair<long double, long double> termByTerm(const Series& s, long double i) {
    long double sum = s.flows[0];
    long double size = std::fabs(s.flows[0]);
    long long t = 0;
    for (int j = 1; j < kCashFlowCount; ++j) {
        for (int32_t k = 0; k < s.counts[j]; ++k) {
            const long double term = s.flows[j] / std::pow(1 + i, static_cast<long double>(++t));
            sum += term;
            size += std::fabs(term);
        }
    }
    return {sum, size};
}

double logUniform(std::mt19937_64& rng, double lowExp, double highExp) {
    return std::pow(10.0, std::uniform_real_distribution<double>(lowExp, highExp)(rng));
}

constexpr double kPeriods[] = {1, 2, 4, 12};

// Random flows after CF0, then CF0 such that the NPV at a chosen rate is 0: mostly rates of
// ordinary projects, some losses near −100 % a period and some gains of several hundred.
Series drawWithKnownRate(std::mt19937_64& rng, double& periodic) {
    Series s;
    s.counts.fill(1);
    const int registers = std::uniform_int_distribution<int>(1, kCashFlowCount - 1)(rng);
    for (int j = 1; j <= registers; ++j) {
        const double size = logUniform(rng, 1, 6);
        s.flows[j] = std::bernoulli_distribution(0.7)(rng) ? size : -size;
        s.counts[j] = std::uniform_int_distribution<int>(1, 12)(rng);
    }
    const double kind = std::uniform_real_distribution<double>(0, 1)(rng);
    if (kind < 0.6) {
        periodic = std::uniform_real_distribution<double>(-0.3, 0.5)(rng);
    } else if (kind < 0.85) {
        periodic = -1 + logUniform(rng, -3, std::log10(0.7));
    } else {
        periodic = logUniform(rng, std::log10(0.5), 1);
    }
    s.flows[0] = 0;
    s.flows[0] = -static_cast<double>(termByTerm(s, periodic).first);
    return s;
}

Series withKnownRate(std::mt19937_64& rng, double& periodic) {
    for (;;) {
        const Series s = drawWithKnownRate(rng, periodic);
        // Near −100 % a period a long series can ask for a CF0 past what can be keyed.
        if (std::fabs(s.flows[0]) < 1e100) return s;
    }
}

Series ofOneSign(std::mt19937_64& rng) {
    Series s;
    s.counts.fill(1);
    const double sign = std::bernoulli_distribution(0.5)(rng) ? 1 : -1;
    const int registers = std::uniform_int_distribution<int>(0, kCashFlowCount - 1)(rng);
    for (int j = 0; j <= registers; ++j) {
        s.flows[j] = std::bernoulli_distribution(0.2)(rng) ? 0 : sign * logUniform(rng, -2, 6);
        s.counts[j] = std::uniform_int_distribution<int>(1, 12)(rng);
    }
    return s;
}

TEST(IrrEveryRate, ASeriesWithARateGetsOneWhoseNpvIsZero) {
    std::mt19937_64 rng(3000);
    int checked = 0;
    int wrong = 0;
    std::ostringstream first;
    for (int n = 0; n < 3000; ++n) {
        double periodic = 0;
        const Series s = withKnownRate(rng, periodic);
        FinanceRegisters regs;
        regs.periodsPerYear = kPeriods[std::uniform_int_distribution<int>(0, 3)(rng)];
        const int digits = std::uniform_int_distribution<int>(0, 9)(rng);
        const IrrResult result = computeIRR(s.flows, s.counts, regs, digits);
        ++checked;
        const double i = result.rate / (100 * regs.periodsPerYear);
        // (The iteration may end on a root below −100 % a period, where the discount factors
        // alternate in sign; such a result is kept as the iteration gives it.)
        bool good = result.solved;
        if (good) {
            // Within the tolerance of the DISP setting, or as near as the flows' rounding lets
            // an NPV come, or changing sign within the eleventh digit of the rate (huge flows
            // carry rounding noise far above the tolerance).
            const auto [npv, size] = termByTerm(s, i);
            const long double step = 1e-11L * std::fmax(std::fabs(i), 1e-6);
            good = std::fabs(npv) <= std::pow(10.0, -(digits + 1)) + 1e-12 * size ||
                   (termByTerm(s, i - step).first < 0) != (termByTerm(s, i + step).first < 0);
        }
        if (good) continue;
        if (wrong++ == 0) {
            first.precision(17);
            first << "P/YR " << regs.periodsPerYear << " DISP " << digits << " rate a period "
                  << periodic << ", flows";
            for (int j = 0; j < kCashFlowCount; ++j)
                first << ' ' << s.flows[j] << 'x' << s.counts[j];
            first << (result.solved ? ": solved " : ": no solution ") << result.rate;
        }
    }
    EXPECT_EQ(wrong, 0) << wrong << " of " << checked
                        << " series without a rate; the first: " << first.str();
}

TEST(IrrEveryRate, FlowsOfOneSignHaveNoRate) {
    std::mt19937_64 rng(43);
    int solved = 0;
    for (int n = 0; n < 1000; ++n) {
        const Series s = ofOneSign(rng);
        FinanceRegisters regs;
        regs.periodsPerYear = kPeriods[std::uniform_int_distribution<int>(0, 3)(rng)];
        if (computeIRR(s.flows, s.counts, regs, 2).solved) ++solved;
    }
    EXPECT_EQ(solved, 0);
}

}  // namespace
}  // namespace zantor
