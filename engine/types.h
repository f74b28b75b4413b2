#pragma once
// The machine's small codes: the prefix a key completes and the operation that waits.
#include <cstdint>

#include "engine/key_labels.h"

namespace zantor {

// What the next key completes.
enum class PrefixMode : int {
    kNone = 0,
    kSto = 1,
    kRcl = 2,
    kDisp = 3,
    kStoCashFlow = 4,
    kRclCashFlow = 5,
};
constexpr int kPrefixModeCount = 6;

// An operation waiting for its right operand.
enum class PendingOp : int {
    kNone = 0,
    kAdd = 1,
    kSubtract = 2,
    kMultiply = 3,
    kDivide = 4,
    kPower = 5,
    kRecall = 7,  // a recalled or computed value is shown: the next register key stores it
};

}  // namespace zantor
