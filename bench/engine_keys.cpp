// One key press through the whole dispatcher, on a stream a user might type: entry, chains
// with parentheses, storage, functions, DISP, shifts and clears.
#include <benchmark/benchmark.h>

#include <vector>

#include "display/clock.h"
#include "engine/calculator.h"
#include "engine/key_script.h"

namespace {

constexpr const char* kStream =
    "1234.56 + 78.9 × 3 = STO 1 "
    "2 × ( 3 + 4 ) ÷ 5 = RCL 1 - 17 % = "
    "9 √x x² 1/x e^x LN 5 n! "
    "7 →M 3 M+ RM + RCL 1 = DISP 4 2 ÷ 3 = RND DISP 2 "
    "100 INPUT 110 %CHG 5 - 8 SWAP = 2 × 3 K = 4 = = "
    "12 . 5 +/- E 3 ← ← STO + 2 C C "
    "ORANGE ORANGE PURPLE C";

void pressKeyOnAMixedStream(benchmark::State& state) {
    zantor::ManualClock clock;
    zantor::Calculator calc{clock};
    calc.loadWithoutPictures();
    std::vector<zantor::ScriptStep> steps;
    if (!zantor::parseKeyScript(kStream, steps) || steps.empty()) {
        state.SkipWithError("the key stream does not parse");
        return;
    }
    size_t next = 0;
    for (auto _ : state) {
        // A mouse press and its release, as the window delivers them.
        calc.pressKey(steps[next].code);
        calc.keyDown = true;
        calc.releaseKey();
        benchmark::DoNotOptimize(calc.display->value);
        if (++next == steps.size()) next = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(pressKeyOnAMixedStream)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
