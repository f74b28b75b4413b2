// Saving and loading the whole machine, for a program that keeps it after every key: the text
// of a machine with registers, cash flows, statistics and a waiting calculation.
#include "engine/machine_state.h"

#include <benchmark/benchmark.h>

#include <string>

#include "display/clock.h"
#include "engine/calculator.h"
#include "engine/key_script.h"

namespace {

constexpr const char* kUsed =
    "1000 +/- CFj 300 CFj 4 Nj 10 I/YR NPV 360 N 6 I/YR 100000 PV PMT "
    "2 INPUT 3 Σ+ 4 INPUT 5 Σ+ 7 STO 1 1 ÷ 3 = STO 2 2 × ( 3 + 4.5";

struct UsedMachine {
    UsedMachine() {
        calc.loadWithoutPictures();
        zantor::runKeys(calc, clock, kUsed);
    }
    zantor::ManualClock clock;
    zantor::Calculator calc{clock};
};

void saveState(benchmark::State& state) {
    UsedMachine used;
    for (auto _ : state) {
        std::string text = zantor::saveState(used.calc);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(zantor::saveState(used.calc).size()));
}
BENCHMARK(saveState);

void loadState(benchmark::State& state) {
    UsedMachine used;
    const std::string text = zantor::saveState(used.calc);
    UsedMachine target;
    std::string reason;
    for (auto _ : state) {
        if (!zantor::loadState(target.calc, text, reason)) {
            state.SkipWithError(reason.c_str());
            return;
        }
        benchmark::DoNotOptimize(target.calc.display->value);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(loadState);

}  // namespace
