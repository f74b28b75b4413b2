// One key press with the tape recording it against the same press without a tape, on the
// mixed stream of engine_keys.cpp: the tape's cost per key, which is to stay within a tenth
// of the press itself. Lines are written on some half of the keys of the stream, and the ring
// fills and turns over. And the registers view's refresh, which runs after every key too.
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "display/clock.h"
#include "engine/calculator.h"
#include "engine/key_script.h"
#include "frontends/common/registers_view.h"
#include "frontends/common/tape.h"

namespace {

constexpr const char* kStream =
    "1234.56 + 78.9 × 3 = STO 1 "
    "2 × ( 3 + 4 ) ÷ 5 = RCL 1 - 17 % = "
    "9 √x x² 1/x e^x LN 5 n! "
    "7 →M 3 M+ RM + RCL 1 = DISP 4 2 ÷ 3 = RND DISP 2 "
    "100 INPUT 110 %CHG 5 - 8 SWAP = 2 × 3 K = 4 = = "
    "12 . 5 +/- E 3 ← ← STO + 2 C C "
    "ORANGE ORANGE PURPLE C";

void pressKeys(benchmark::State& state, bool withTape) {
    zantor::ManualClock clock;
    zantor::Calculator calc{clock};
    calc.loadWithoutPictures();
    std::optional<zantor::Tape> tape;
    if (withTape) tape.emplace(calc);
    std::vector<zantor::ScriptStep> steps;
    if (!zantor::parseKeyScript(kStream, steps) || steps.empty()) {
        state.SkipWithError("the key stream does not parse");
        return;
    }
    size_t next = 0;
    for (auto _ : state) {
        calc.pressKey(steps[next].code);
        calc.keyDown = true;
        calc.releaseKey();
        benchmark::DoNotOptimize(calc.display->value);
        if (++next == steps.size()) next = 0;
    }
    state.SetItemsProcessed(state.iterations());
    if (tape) state.counters["lines"] = static_cast<double>(tape->size());
}

void pressKeyWithoutTape(benchmark::State& state) {
    pressKeys(state, false);
}
void pressKeyWithTape(benchmark::State& state) {
    pressKeys(state, true);
}
BENCHMARK(pressKeyWithoutTape)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(pressKeyWithTape)->Repetitions(5)->ReportAggregatesOnly(true);

// The registers at a glance, rewritten as a window does after every key.
void refreshRegistersView(benchmark::State& state) {
    zantor::ManualClock clock;
    zantor::Calculator calc{clock};
    calc.loadWithoutPictures();
    if (!zantor::runKeys(calc, clock, "360 N 6 I/YR 100000 PV 0 FV PMT 1000 +/- CFj 300 CFj")) {
        state.SkipWithError("the keys do not parse");
        return;
    }
    zantor::RegistersView view;
    for (auto _ : state) {
        view.refresh(calc);
        benchmark::DoNotOptimize(view.rows().data());
    }
    state.counters["rows"] = static_cast<double>(view.rows().size());
}
BENCHMARK(refreshRegistersView);

}  // namespace
