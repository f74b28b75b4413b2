// One full repaint of the window on the software canvas: the face, the display with every
// annunciator and mark lit, and a key held down.
#include <benchmark/benchmark.h>

#include "engine/calculator.h"
#include "frontends/common/software_canvas.h"
#include "frontends/common/window_region.h"

namespace zantor {
namespace {

void litUp(Calculator& calc) {
    Display& d = *calc.display;
    d.shiftAnnunciator = d.beginMode = d.pendAnnunciator = true;
    d.inputAnnunciator = d.batteryAnnunciator = true;
    d.amortStep = 4;
    d.cashFlowTag = 2;
    d.error = ErrorCode::kFunc;
    d.cells.fill(8);
    d.marks.fill(kMarkComma);
}

void BM_FullRepaint(benchmark::State& state) {
    ManualClock clock;
    Calculator calc(clock);
    if (!calc.load(embeddedResources())) {
        state.SkipWithError("the pictures are not embedded");
        return;
    }
    calc.pressAt(150, 420);  // holds key 5
    litUp(calc);
    SoftwareCanvas canvas;
    const Rect client{0, 0, kWindowWidth, kWindowHeight};
    for (auto _ : state) {
        calc.paint(canvas, client);
        benchmark::DoNotOptimize(canvas.pixels().data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FullRepaint);

// The outline is cut once per run, when the window is made.
void BM_FaceRegion(benchmark::State& state) {
    BitmapCopy face = copyBitmapResource(embeddedResources(), 129);
    if (!face) {
        state.SkipWithError("the face is not embedded");
        return;
    }
    for (auto _ : state) {
        auto region = makeWindowRegion(face);
        benchmark::DoNotOptimize(region);
    }
}
BENCHMARK(BM_FaceRegion);

}  // namespace
}  // namespace zantor
