// What keeping the machine costs the desktop programs: one save as the program core makes it a
// second after a change — the machine's text, then the atomic write (a temporary file, fsync,
// rename) — with a short tape and with a full one of a thousand lines.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "display/clock.h"
#include "engine/calculator.h"
#include "engine/key_script.h"
#include "engine/machine_state.h"
#include "frontends/common/atomic_file.h"
#include "frontends/common/tape.h"

namespace zantor {
namespace {

void keptSave(benchmark::State& state, int tapeKeys) {
    ManualClock clock;
    Calculator calc(clock);
    calc.loadWithoutPictures();
    Tape tape(calc);
    runKeys(calc, clock, "360 N 6 I/YR 100000 PV 0 FV PMT 7 STO 1");
    for (int i = 0; i < tapeKeys; ++i) runKeys(calc, clock, "123456.78 + 9 =");
    char folder[] = "/tmp/zantor-kept-save.XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const std::string path = std::string(folder) + "/machine.state";
    std::string message;
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = saveState(calc);
        bytes = text.size();
        if (writeFileAtomically(path, text, message) != WriteStatus::kOk) {
            state.SkipWithError(message.c_str());
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["tapeLines"] = tape.size();
    unlink(path.c_str());
    rmdir(folder);
}
void BM_KeptSaveShortTape(benchmark::State& state) {
    keptSave(state, 0);
}
void BM_KeptSaveFullTape(benchmark::State& state) {
    keptSave(state, 600);
}
BENCHMARK(BM_KeptSaveShortTape)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeptSaveFullTape)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zantor
