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

// IRR/YR from a start rate of 0, with its steps, outcome and rate as counters.
void solveIrr(benchmark::State& state, const Series& s) {
    zantor::IrrResult result;
    for (auto _ : state) {
        FinanceRegisters regs = yearly(0);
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

}  // namespace
