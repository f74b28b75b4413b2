// One key press with the tape recording it against the same press without a tape, on the
// mixed stream engine_keys.cpp times (mixed_key_stream.h): the tape's cost per key, which is to
// stay within a tenth of the press itself. Lines are written on some half of the keys of the
// stream, and the ring fills and turns over. And the registers view's refresh, which runs after
// every key too.
#include <benchmark/benchmark.h>

#include <optional>

#include "bench/mixed_key_stream.h"
#include "display/clock.h"
#include "engine/calculator.h"
#include "frontends/common/registers_view.h"
#include "frontends/common/tape.h"

namespace {

void pressKeys(benchmark::State& state, bool withTape) {
    zantor::ManualClock clock;
    zantor::Calculator calc{clock};
    calc.loadWithoutPictures();
    std::optional<zantor::Tape> tape;
    if (withTape) tape.emplace(calc);
    zantor::bench::pressMixedStream(state, calc);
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
