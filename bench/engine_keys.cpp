// One key press through the whole dispatcher, on a stream a user might type: entry, chains
// with parentheses, storage, functions, DISP, shifts and clears.
#include <benchmark/benchmark.h>

#include "bench/mixed_key_stream.h"
#include "display/clock.h"
#include "engine/calculator.h"

namespace {

void pressKeyOnAMixedStream(benchmark::State& state) {
    zantor::ManualClock clock;
    zantor::Calculator calc{clock};
    calc.loadWithoutPictures();
    zantor::bench::pressMixedStream(state, calc);
}
BENCHMARK(pressKeyOnAMixedStream)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
