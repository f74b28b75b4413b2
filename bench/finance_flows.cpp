// NPV and IRR/YR on a fifteen-flow series, and on one whose fourteen counts are all at the
// largest 32-bit value, which the closed-form register sums make as cheap as counts of 1.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>

#include "finance/cash_flows.h"

namespace {

using zantor::CashFlows;
using zantor::FinanceRegisters;
using zantor::FlowCounts;

struct Series {
    CashFlows flows{};
    FlowCounts counts{};
};

// An investment paid back unevenly over fourteen registers of a few periods each.
Series unevenSeries() {
    Series s;
    s.flows = {-25000, 1200, 1500, -400, 2100, 2600, 1800, 3000,
               2200,   900,  2500, 2700, 3100, 1600, 4000};
    s.counts = {1, 2, 3, 1, 4, 2, 5, 1, 3, 2, 6, 1, 2, 3, 1};
    return s;
}

Series hugeCountSeries() {
    Series s = unevenSeries();
    s.counts.fill(std::numeric_limits<int32_t>::max());
    return s;
}

FinanceRegisters yearly(double rate) {
    FinanceRegisters regs;
    regs.periodsPerYear = 1;
    regs.tvmRate = rate;
    return regs;
}

// A loss of 47 % a quarter, which the iteration from 0 does not reach: the search over every
// rate finds it.
Series quarterlyLoss() {
    Series s;
    s.flows = {-4409, 145, -245, 294};
    s.counts.fill(1);
    s.counts[2] = 6;
    return s;
}

// Flows of both signs that have no rate: the search over every rate tries them all.
Series noRateSeries() {
    Series s = unevenSeries();
    s.flows[0] = 25000;
    return s;
}

// IRR/YR from a start rate of 0, with its steps, outcome and rate as counters.
void solveIrr(benchmark::State& state, const Series& s, double periodsPerYear = 1) {
    zantor::IrrResult result;
    for (auto _ : state) {
        FinanceRegisters regs = yearly(0);
        regs.periodsPerYear = periodsPerYear;
        result = zantor::computeIRR(s.flows, s.counts, regs, 2);
        benchmark::DoNotOptimize(result);
    }
    state.counters["steps"] = result.steps;
    state.counters["solved"] = result.solved;
    state.counters["rate"] = result.rate;
}

void BM_IrrFifteenFlows(benchmark::State& state) {
    solveIrr(state, unevenSeries());
}
BENCHMARK(BM_IrrFifteenFlows);

void BM_NpvHugeCounts(benchmark::State& state) {
    const Series s = hugeCountSeries();
    FinanceRegisters regs = yearly(5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(zantor::computeNPV(s.flows, s.counts, regs));
    }
}
BENCHMARK(BM_NpvHugeCounts);

void BM_IrrHugeCounts(benchmark::State& state) {
    solveIrr(state, hugeCountSeries());
}
BENCHMARK(BM_IrrHugeCounts)->Unit(benchmark::kMicrosecond);

void BM_IrrQuarterlyLoss(benchmark::State& state) {
    solveIrr(state, quarterlyLoss(), 4);
}
BENCHMARK(BM_IrrQuarterlyLoss)->Unit(benchmark::kMicrosecond);

void BM_IrrNoRate(benchmark::State& state) {
    solveIrr(state, noRateSeries());
}
BENCHMARK(BM_IrrNoRate)->Unit(benchmark::kMicrosecond);

// 0, −1000, 2500, −2000: no rate, but at a huge rate every flow is discounted to within the
// tolerance, which the solver must not take for one.
Series discountedAwaySeries() {
    Series s;
    s.flows[1] = -1000;
    s.flows[2] = 2500;
    s.flows[3] = -2000;
    for (int j = 1; j <= 3; ++j) s.counts[j] = 1;
    return s;
}

void BM_IrrDiscountedAway(benchmark::State& state) {
    solveIrr(state, discountedAwaySeries(), state.range(0));
}
BENCHMARK(BM_IrrDiscountedAway)->Arg(1)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace
