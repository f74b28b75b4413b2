#pragma once
#include <cstdint>

namespace zantor {

// 5 × row + column, rows counted from the bottom of the face (0 the ON row, 7 the N row).
using KeyCode = int;
constexpr KeyCode kKeyCount = 40;

namespace shift {
constexpr int kNone = 0;
constexpr int kOrange = 1;  // SHIFT annunciator
constexpr int kPurple = 2;  // STATS annunciator
}  // namespace shift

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

// Key codes by label.
namespace key {
constexpr KeyCode kOn = 0, k0 = 1, kPoint = 2, kEquals = 3, kAdd = 4, kClear = 5, k1 = 6, k2 = 7,
                  k3 = 8, kSubtract = 9, kOrange = 10, k4 = 11, k5 = 12, k6 = 13, kMultiply = 14,
                  kPurple = 15, k7 = 16, k8 = 17, k9 = 18, kDivide = 19, kChangeSign = 20,
                  kRcl = 21, kToM = 22, kRm = 23, kMPlus = 24, kK = 25, kPercent = 26,
                  kCashFlow = 27, kSigmaPlus = 28, kBackspace = 29, kInput = 30, kMu = 31,
                  kCst = 32, kPrc = 33, kMar = 34, kN = 35, kIYr = 36, kPv = 37, kPmt = 38,
                  kFv = 39;
}  // namespace key

// The digit a key stands for, or -1.
constexpr int digitOfKey(KeyCode code) {
    switch (code) {
        case key::k0:
            return 0;
        case key::k1:
            return 1;
        case key::k2:
            return 2;
        case key::k3:
            return 3;
        case key::k4:
            return 4;
        case key::k5:
            return 5;
        case key::k6:
            return 6;
        case key::k7:
            return 7;
        case key::k8:
            return 8;
        case key::k9:
            return 9;
        default:
            return -1;
    }
}

}  // namespace zantor
