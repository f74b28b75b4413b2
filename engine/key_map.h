#pragma once
// The key map: for each of the forty keys and each shift, the handler that runs under the
// pending prefix, and what goes out once it has run (the closing step, the shift).
#include <array>
#include <cstdint>
#include <span>

#include "engine/types.h"

namespace zantor {

struct Calculator;

using KeyHandler = void (*)(Calculator&);
using KeyCondition = bool (*)(const Calculator&);

// How a key ends once its handler has run: what goes out. The shift itself otherwise ends at
// the key's release.
enum class KeyEnd : uint8_t {
    kClosingStep,          // the closing step: the C-FLOW and AMORT tags and the SHIFT and
                           // STATS annunciators
    kClosingStepShiftOut,  // the closing step, and the shift ends at once
    kTagsStay,             // the SHIFT and STATS annunciators only: a tag the key lit stays
    kTagsStayShiftOut,     // those annunciators, and the shift ends at once
    kNoClosingStep,        // nothing: a tag or annunciator the key lit stays
    kHandlerDecides        // nothing: the handler runs the closing step itself where the key
                           // ends with it
};

// A set of prefixes, one bit per PrefixMode.
using PrefixSet = uint8_t;
constexpr PrefixSet prefixSet(PrefixMode mode) {
    return static_cast<PrefixSet>(1u << static_cast<int>(mode));
}
constexpr PrefixSet kAnyPrefix = (1u << kPrefixModeCount) - 1;
constexpr PrefixSet kCashFlowPrefixes =
    prefixSet(PrefixMode::kStoCashFlow) | prefixSet(PrefixMode::kRclCashFlow);

struct KeyBinding {
    PrefixSet prefixes = kAnyPrefix;  // the prefixes under which it applies
    KeyHandler handler = nullptr;
    KeyEnd end = KeyEnd::kClosingStep;
    KeyCondition when = nullptr;  // a further condition on the machine, or none
};

// What a key does under one shift: its bindings in order; the first that applies runs, and
// the last applies under every prefix.
using KeyJob = std::span<const KeyBinding>;

struct KeyMapRow {
    KeyCode key;
    KeyJob plain;   // no shift: the white label
    KeyJob orange;  // the orange label
    KeyJob purple;  // the purple label
};

// The forty rows, in KeyCode order.
std::span<const KeyMapRow, kKeyCount> keyMap();

// The binding a key runs with the machine's shift, prefix and state; code is 0 to 39.
const KeyBinding& findKeyBinding(const Calculator& calc, KeyCode code);

}  // namespace zantor
