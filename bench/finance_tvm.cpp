// The I/YR search on a 30-year mortgage, a 30-year schedule, and AMORT over the longest
// ranges: ones the schedule adds a stretch at a time, and the slowest one found, where the
// interest changes almost every period for 2^31 periods.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>

#include "finance/amortization.h"
#include "finance/tvm.h"

namespace {

using zantor::AmortTotals;
using zantor::FinanceRegisters;

FinanceRegisters loan(double n, double rate, double pv, double pmt) {
    FinanceRegisters regs;
    regs.tvmN = n;
    regs.tvmRate = rate;
    regs.tvmPV = pv;
    regs.tvmPMT = pmt;
    return regs;
}

void BM_SolveRateMortgage(benchmark::State& state) {
    const FinanceRegisters regs = loan(360, 0, 100000, -599.55);
    for (auto _ : state) benchmark::DoNotOptimize(zantor::solveRate(regs, false, 2));
}
BENCHMARK(BM_SolveRateMortgage);

// A rate below the start rate: the first direction fails and the search goes back.
void BM_SolveRateLowRateLoan(benchmark::State& state) {
    const FinanceRegisters regs = loan(60, 0, 20000, -341.01);
    for (auto _ : state) benchmark::DoNotOptimize(zantor::solveRate(regs, false, 2));
}
BENCHMARK(BM_SolveRateLowRateLoan);

// No rate at all: both directions and the last-resort scan run to their end.
void BM_SolveRateNoRate(benchmark::State& state) {
    FinanceRegisters regs = loan(10, 0, -1000, 0);
    regs.tvmFV = 500;
    regs.periodsPerYear = 1;
    for (auto _ : state) benchmark::DoNotOptimize(zantor::solveRate(regs, false, 2));
}
BENCHMARK(BM_SolveRateNoRate);

void BM_AmortizeMortgage360(benchmark::State& state) {
    const FinanceRegisters regs = loan(360, 6, 100000, -599.55);
    AmortTotals totals{};
    for (auto _ : state) {
        zantor::amortize(regs, false, 2, {1, 360}, totals);
        benchmark::DoNotOptimize(totals);
    }
    state.SetItemsProcessed(state.iterations() * 360);
}
BENCHMARK(BM_AmortizeMortgage360);

constexpr int32_t kTop = std::numeric_limits<int32_t>::max();

void amortizeWholeRange(benchmark::State& state, const FinanceRegisters& regs) {
    AmortTotals totals{};
    for (auto _ : state) {
        zantor::amortize(regs, false, 2, {1, kTop}, totals);
        benchmark::DoNotOptimize(totals);
    }
    state.SetItemsProcessed(state.iterations() * int64_t{kTop});
}

// 1 INPUT 2147483647 AMORT on the mortgage: paid off, overpaid, overflowed, then stationary.
void BM_AmortizeMortgageWholeRange(benchmark::State& state) {
    amortizeWholeRange(state, loan(360, 6, 100000, -599.55));
}
BENCHMARK(BM_AmortizeMortgageWholeRange)->Unit(benchmark::kMillisecond);

// No interest: the balance moves by the payment, a binade at a time.
void BM_AmortizeNoInterestWholeRange(benchmark::State& state) {
    amortizeWholeRange(state, loan(0, 0, 100000, -599.55));
}
BENCHMARK(BM_AmortizeNoInterestWholeRange)->Unit(benchmark::kMillisecond);

// Interest only: the balance stands still while the sums grow.
void BM_AmortizeInterestOnlyWholeRange(benchmark::State& state) {
    amortizeWholeRange(state, loan(0, 12, 1000, -10));
}
BENCHMARK(BM_AmortizeInterestOnlyWholeRange)->Unit(benchmark::kMillisecond);

// 1e-6 a period on one unit: interest rounds to zero for a long time, then grows every period
// for longer than the schedule's budget of periods worked one by one, so it gives up.
void BM_AmortizeTinyRateWholeRange(benchmark::State& state) {
    amortizeWholeRange(state, loan(0, 0.0012, 1, 0.37));
}
BENCHMARK(BM_AmortizeTinyRateWholeRange)->Unit(benchmark::kMillisecond);

// The slowest found: 1e-8 a period on 1e12. The interest (1e4) changes every hundred periods
// at first and then every period, and the balance never overflows: worked one by one, all
// 2^31 periods took 38 s; the schedule now gives up after its budget of periods.
void BM_AmortizeWorstWholeRange(benchmark::State& state) {
    amortizeWholeRange(state, loan(0, 0.000012, 1e12, -1));
}
BENCHMARK(BM_AmortizeWorstWholeRange)->Unit(benchmark::kMillisecond);

// A fuzz find: 4.6e-7 a period at DISP 0, the interest steps by one unit every few thousand
// periods, so the schedule is a quarter of a million stretches, each ended by a search for
// the period where the interest changes, until the budget runs out.
void BM_AmortizeManyStretchesWholeRange(benchmark::State& state) {
    FinanceRegisters regs = loan(0, 4.62043699990683e-06, 104.14326642321875, -19.584450452013755);
    regs.periodsPerYear = 10;
    AmortTotals totals{};
    for (auto _ : state) {
        zantor::amortize(regs, false, 0, {1, kTop}, totals);
        benchmark::DoNotOptimize(totals);
    }
    state.SetItemsProcessed(state.iterations() * int64_t{kTop});
}
BENCHMARK(BM_AmortizeManyStretchesWholeRange)->Unit(benchmark::kMillisecond);

}  // namespace
