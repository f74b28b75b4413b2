#pragma once
// What the fuzz targets share: a byte reader, a window host that only counts, the report of a
// broken invariant, and a record of a machine's every field for before-and-after checks.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/calculator.h"
#include "engine/key_names.h"
#include "engine/window_host.h"

namespace zantor::fuzz {

class CountingHost : public WindowHost {
  public:
    void deactivate() override {}
    void requestClose() override { ++closes; }
    int closes = 0;
};

// A breach aborts, so libFuzzer reports the input.
[[noreturn]] inline void breach(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

// A key without a shift.
constexpr KeyStroke plain(KeyCode code) {
    return KeyStroke{ShiftState::kNone, code};
}

// Reads bytes one at a time; past the end every read gives 0.
struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool done() const { return at >= size; }
    uint8_t next() { return at < size ? data[at++] : 0; }
    uint16_t next16() { return static_cast<uint16_t>(next() | next() << 8); }
};

// Times the input it lives through; the slowest of the run is written out at the end, to the
// millisecond (libFuzzer's own figure is in whole seconds). One at the top of every target.
class SlowestInput {
  public:
    SlowestInput() : start_(std::chrono::steady_clock::now()) {
        static const bool registered = std::atexit(report) == 0;
        (void)registered;
    }
    ~SlowestInput() {
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start_;
        if (took.count() > slowestMs()) slowestMs() = took.count();
    }
    SlowestInput(const SlowestInput&) = delete;
    SlowestInput& operator=(const SlowestInput&) = delete;

  private:
    static double& slowestMs() {
        static double ms = 0;
        return ms;
    }
    static void report() { std::fprintf(stderr, "slowest input: %.1f ms\n", slowestMs()); }
    std::chrono::steady_clock::time_point start_;
};

// Every field of the machine and its display that a key or a paste can change, byte for byte
// (numbers by their bits, so a -0 for a 0 counts too).
class MachineRecord {
  public:
    explicit MachineRecord(const Calculator& calc) {
        add(calc.prefixMode), add(calc.storage), add(calc.memory), add(calc.finance);
        add(calc.amortPrincipal), add(calc.amortInterest), add(calc.amortBalance);
        add(calc.amortFirst), add(calc.amortLast), add(calc.stats), add(calc.cashFlows);
        add(calc.flowCounts), add(calc.flowIndex), add(calc.flowIndexTens), add(calc.level);
        add(calc.pendingOp), add(calc.pendingOperand), add(calc.storeOp), add(calc.secondValue);
        add(calc.constantOp), add(calc.constantOperand), add(calc.percentPending);
        add(calc.percentValue), add(calc.isOn), add(calc.shift), add(calc.pressedKeyRect);
        add(calc.keyDown), add(calc.shiftLatched);
        if (const Display* d = calc.display.get()) {
            add(d->shiftAnnunciator), add(d->statsAnnunciator), add(d->pendAnnunciator);
            add(d->beginMode), add(d->inputAnnunciator), add(d->batteryAnnunciator);
            add(d->amortStep), add(d->cashFlowTag), add(d->error), add(d->statSecond);
            add(d->entering), add(d->messageShown), add(d->textShown), add(d->integerPartCut);
            add(d->text), add(d->exponentNegative), add(d->decimalMark), add(d->groupMark);
            add(d->entryLength), add(d->pointPosition), add(d->digits);
            add(d->exponentPosition), add(d->value), add(d->messageTick), add(d->cells);
            add(d->marks);
        }
    }
    bool operator==(const MachineRecord& other) const {
        return size_ == other.size_ && std::memcmp(bytes_.data(), other.bytes_.data(), size_) == 0;
    }

  private:
    template <class T>
    void add(const T& field) {
        if (size_ + sizeof field > bytes_.size()) breach("machine record too small");
        std::memcpy(bytes_.data() + size_, &field, sizeof field);
        size_ += sizeof field;
    }
    std::array<uint8_t, 4096> bytes_{};
    size_t size_ = 0;
};

}  // namespace zantor::fuzz
