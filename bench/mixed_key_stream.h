#pragma once
// A stream of keys a user might type (entry, chains with parentheses, storage, functions, DISP,
// shifts and clears) and its press loop, shared by the benchmarks that time a key press.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/calculator.h"
#include "engine/key_script.h"

namespace zantor::bench {

constexpr const char* kMixedKeyStream =
    "1234.56 + 78.9 × 3 = STO 1 "
    "2 × ( 3 + 4 ) ÷ 5 = RCL 1 - 17 % = "
    "9 √x x² 1/x e^x LN 5 n! "
    "7 →M 3 M+ RM + RCL 1 = DISP 4 2 ÷ 3 = RND DISP 2 "
    "100 INPUT 110 %CHG 5 - 8 SWAP = 2 × 3 K = 4 = = "
    "12 . 5 +/- E 3 ← ← STO + 2 C C "
    "ORANGE ORANGE PURPLE C";

// One key of the stream per iteration, over and over, on a loaded machine.
inline void pressMixedStream(benchmark::State& state, Calculator& calc) {
    std::vector<ScriptStep> steps;
    if (!parseKeyScript(kMixedKeyStream, steps) || steps.empty()) {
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

}  // namespace zantor::bench
