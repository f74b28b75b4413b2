// showValue over a spread of magnitudes and DISP settings: fixed, small fixed, scientific.
#include <benchmark/benchmark.h>

#include <array>

#include "display/clock.h"
#include "display/display.h"

namespace {

// At zero decimals 999999999999.96 rounds to 1000000000000, which has thirteen digits and no
// longer fits the twelve cells beside the sign.
constexpr std::array<double, 12> kValues = {
    0.0,     2.0 / 3.0, -1234.5, 0.00096, 1234567.891,     123456789012.0,
    9.9e-12, 1.2345e15, -1e300,  1e-300,  999999999999.96, 3.14159265358979};

void BM_ShowValue(benchmark::State& state) {
    zantor::ManualClock clock;
    zantor::Display display(clock);
    display.digits = static_cast<int>(state.range(0));
    size_t i = 0;
    for (auto _ : state) {
        display.showValue(kValues[i]);
        benchmark::DoNotOptimize(display.cells);
        // The index wraps from 11 to 0, so the reported time is an average over the twelve values.
        i = (i + 1) % kValues.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShowValue)->Arg(0)->Arg(2)->Arg(9);

// Numbers whose fifteen digits end on a half at DISP 2, as keyed: the fixed form's 4.145 and
// 1.005 (held below the half), 0.125 (held exactly), a carry, and a scientific mantissa.
constexpr std::array<double, 6> kHalves = {4.145, 1.005, -0.125, 9.995, 1234.565, 1.225e20};

void BM_ShowValueOnAHalf(benchmark::State& state) {
    zantor::ManualClock clock;
    zantor::Display display(clock);
    display.digits = 2;
    size_t i = 0;
    for (auto _ : state) {
        display.showValue(kHalves[i]);
        benchmark::DoNotOptimize(display.cells);
        i = (i + 1) % kHalves.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShowValueOnAHalf);

void BM_ShowThenReadForced(benchmark::State& state) {
    zantor::ManualClock clock;
    zantor::Display display(clock);
    size_t i = 0;
    for (auto _ : state) {
        display.showValue(kValues[i]);
        // The read follows a fresh showValue in each iteration, so the time covers both. DISP
        // stays at its default of 2, which makes the Arg(2) run above the baseline.
        benchmark::DoNotOptimize(display.readValue(true));
        i = (i + 1) % kValues.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShowThenReadForced);

}  // namespace
