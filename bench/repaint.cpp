// One full repaint of the window on the software canvas: the face, the display with every
// annunciator and mark lit, and a key held down.
#include <benchmark/benchmark.h>

#include "engine/calculator.h"
#include "frontends/common/drawn_bounds.h"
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

// What a typed digit costs to show: the boxes the display drew before and after the key (as
// the program core asks the window to repaint them), each painted as its own clip, against
// the whole face painted as before.
void digitRepaint(benchmark::State& state, bool wholeFace) {
    ManualClock clock;
    Calculator calc(clock);
    if (!calc.load(embeddedResources())) {
        state.SkipWithError("the pictures are not embedded");
        return;
    }
    SoftwareCanvas canvas;
    const Rect client{0, 0, kWindowWidth, kWindowHeight};
    DrawnBounds before;
    calc.paint(before, Rect{});
    calc.pressKey(key::k1);
    calc.pressKey(key::k5);
    DrawnBounds after;
    calc.paint(after, Rect{});
    Boxes changed = before.boxes();
    changed.add(after.boxes());
    int64_t pixels = 0;
    for (auto _ : state) {
        if (wholeFace) {
            calc.paint(canvas, client);
        } else {
            for (int i = 0; i < changed.count(); ++i) calc.paint(canvas, changed[i]);
        }
        benchmark::DoNotOptimize(canvas.pixels().data());
        benchmark::ClobberMemory();
    }
    for (int i = 0; i < changed.count(); ++i)
        pixels +=
            int64_t{changed[i].right - changed[i].left} * (changed[i].bottom - changed[i].top);
    state.counters["boxPixels"] =
        static_cast<double>(wholeFace ? kWindowWidth * kWindowHeight : pixels);
}
void BM_DigitRepaintChanged(benchmark::State& state) {
    digitRepaint(state, false);
}
void BM_DigitRepaintWholeFace(benchmark::State& state) {
    digitRepaint(state, true);
}
BENCHMARK(BM_DigitRepaintChanged);
BENCHMARK(BM_DigitRepaintWholeFace);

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
