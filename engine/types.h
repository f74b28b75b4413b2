#pragma once
#include <cstdint>

#include "engine/key_labels.h"

namespace zantor {

namespace prefix {
constexpr int kNone = 0;
constexpr int kSto = 1;
constexpr int kRcl = 2;
constexpr int kDisp = 3;
constexpr int kStoCashFlow = 4;
constexpr int kRclCashFlow = 5;
}  // namespace prefix

// PendingOp: an operation waiting for its right operand.
namespace op {
constexpr int kNone = 0;
constexpr int kAdd = 1;
constexpr int kSubtract = 2;
constexpr int kMultiply = 3;
constexpr int kDivide = 4;
constexpr int kPower = 5;
constexpr int kRecall =
    7;  // a recalled or computed value is shown: the next register key stores it
}  // namespace op

}  // namespace zantor
