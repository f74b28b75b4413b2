#pragma once
// The simulated machine: every register, the keyboard's shift and prefix state, the power
// state, and pressKey, which runs the handler that the key map gives the key under the shift
// and prefix.
#include <array>
#include <cstdint>
#include <memory>

#include "display/clock.h"
#include "display/display.h"
#include "engine/key_observer.h"
#include "engine/key_table.h"
#include "engine/tape_ring.h"
#include "engine/types.h"
#include "engine/window_host.h"
#include "finance/registers.h"
#include "pictures/bitmap_copy.h"
#include "pictures/canvas.h"
#include "pictures/geometry.h"
#include "pictures/resources.h"

namespace zantor {

constexpr int kLevelCount = 5;  // parenthesis levels 0..4
constexpr int kStorageCount = 10;

struct Calculator {
    explicit Calculator(const Clock& clock);
    ~Calculator();
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    // --- The record, in order ---
    std::unique_ptr<Display> display;  // none until load
    PrefixMode prefixMode = PrefixMode::kNone;
    std::array<double, kStorageCount> storage{};
    double memory = 0;
    FinanceRegisters finance;  // muRate … periodsPerYear
    double amortPrincipal = 0;
    double amortInterest = 0;
    double amortBalance = 0;
    int32_t amortFirst = 0;
    int32_t amortLast = 0;
    StatRegisters stats;  // statN … devYY
    std::array<double, kCashFlowCount> cashFlows{};
    std::array<int32_t, kCashFlowCount> flowCounts{};
    int32_t flowIndex = 0;
    bool flowIndexTens = false;
    int level = 0;
    std::array<PendingOp, kLevelCount> pendingOp{};
    std::array<double, kLevelCount> pendingOperand{};
    PendingOp storeOp = PendingOp::kNone;
    double secondValue = 0;
    PendingOp constantOp = PendingOp::kNone;
    double constantOperand = 0;
    bool percentPending = false;
    double percentValue = 0;
    bool isOn = true;
    BitmapCopy face;
    Palette palette;
    ShiftState shift = ShiftState::kNone;
    Rect pressedKeyRect;
    bool keyDown = false;
    bool shiftLatched = false;
    KeyTable keys;
    WindowHost* window = nullptr;
    // Told of every key once it has acted (the tape's recorder), or none.
    KeyObserver* keyObserver = nullptr;
    // The tape's lines, kept and saved with the machine; none until a tape is recorded or
    // loaded. No key clears it: OFF, ON and C ALL leave it.
    std::unique_ptr<TapeRing> tape;

    // --- Life cycle ---
    // Copies the face and its palette, creates the display and loads its pictures, then
    // resets. False (with everything released) when any picture is missing.
    bool load(const ResourceSource& resources);
    // Creates the display without pictures, for drivers that never draw; then resets.
    void loadWithoutPictures();
    void unload();
    void reset();
    void setWindow(WindowHost* host) { window = host; }
    const Clock& clock() const { return clock_; }

    // --- Input ---
    void pressKey(KeyCode code);
    bool pressCommand(int commandId);
    bool releaseKey();
    bool pressAt(int32_t x, int32_t y);
    bool tick();

    // --- Output ---
    void paint(Canvas& canvas, const Rect& client) const;

    // --- Shared by the key handlers ---
    double applyOp(double a, PendingOp code, double b);
    double evaluate(bool all);
    // C-FLOW and AMORT tags out, SHIFT and STATS annunciators out.
    void closingStep();
    // Its second half: SHIFT and STATS annunciators out, the tags as they are.
    void shiftAnnunciatorsOut();

  private:
    const Clock& clock_;
};

}  // namespace zantor
