#pragma once
// The forty keys by the labels the face draws on them: a KeyCode for each key (its white
// label), and a KeyStroke, a shift then a key, for each orange and purple label.
#include <cstdint>

namespace zantor {

// 5 × row + column, rows counted from the bottom of the face (0 the ON row, 7 the N row).
using KeyCode = int;
constexpr KeyCode kKeyCount = 40;

enum class ShiftState : int {
    kNone = 0,
    kOrange = 1,  // SHIFT annunciator
    kPurple = 2,  // STATS annunciator
};
constexpr int kShiftCount = 3;

struct KeyStroke {
    ShiftState shift = ShiftState::kNone;  // the shift key pressed first, if any
    KeyCode code = 0;

    friend constexpr bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

namespace key {

// The keys themselves, by their white labels. The two shift keys carry no label.
constexpr KeyCode kON = 0, k0 = 1, kPoint = 2, kEquals = 3, kAdd = 4;
constexpr KeyCode kC = 5, k1 = 6, k2 = 7, k3 = 8, kSubtract = 9;
constexpr KeyCode kOrange = 10, k4 = 11, k5 = 12, k6 = 13, kMultiply = 14;
constexpr KeyCode kPurple = 15, k7 = 16, k8 = 17, k9 = 18, kDivide = 19;
constexpr KeyCode kChangeSign = 20, kRCL = 21, kToM = 22, kRM = 23, kMPlus = 24;
constexpr KeyCode kK = 25, kPercent = 26, kCFj = 27, kSigmaPlus = 28, kBackspace = 29;
constexpr KeyCode kINPUT = 30, kMU = 31, kCST = 32, kPRC = 33, kMAR = 34;
constexpr KeyCode kN = 35, kIYR = 36, kPV = 37, kPMT = 38, kFV = 39;

constexpr KeyStroke orange(KeyCode code) {
    return KeyStroke{ShiftState::kOrange, code};
}
constexpr KeyStroke purple(KeyCode code) {
    return KeyStroke{ShiftState::kPurple, code};
}

// The orange labels.
constexpr KeyStroke kOFF = orange(kON), kMarks = orange(kPoint) /* ./, */, kDISP = orange(kEquals),
                    kSquare = orange(kAdd) /* x² */, kCALL = orange(kC) /* C ALL */,
                    kExp = orange(k1) /* e^x */, kLN = orange(k2), kFactorial = orange(k3) /* n! */,
                    kSquareRoot = orange(kSubtract) /* √x */;
constexpr KeyStroke kXHatR = orange(k4) /* x̂,r */, kYHatM = orange(k5) /* ŷ,m */,
                    kXBarW = orange(k6) /* x̄w */, kPower = orange(kMultiply) /* y^x */,
                    kXBarYBar = orange(k7) /* x̄,ȳ */, kSxSy = orange(k8) /* Sx,Sy */,
                    kSigmaXSigmaY = orange(k9) /* σx,σy */, kReciprocal = orange(kDivide) /* 1/x */;
constexpr KeyStroke kE = orange(kChangeSign), kSTO = orange(kRCL),
                    kCLSigma = orange(kToM) /* CLΣ */, kOpenParen = orange(kRM),
                    kCloseParen = orange(kMPlus);
constexpr KeyStroke kSWAP = orange(kK), kPercentChange = orange(kPercent) /* %CHG */,
                    kNj = orange(kCFj), kSigmaMinus = orange(kSigmaPlus) /* Σ- */,
                    kRND = orange(kBackspace);
constexpr KeyStroke kIRRYR = orange(kCST) /* IRR/YR */, kNPV = orange(kPRC),
                    kBEGEND = orange(kMAR) /* BEG/END */;
constexpr KeyStroke kXPYR = orange(kN) /* xP/YR */, kNOM = orange(kIYR) /* NOM% */,
                    kEFF = orange(kPV) /* EFF% */, kPYR = orange(kPMT) /* P/YR */,
                    kAMORT = orange(kFV);

// The purple labels, above six digit keys: the statistics sums.
constexpr KeyStroke kStatN = purple(k4) /* n */, kSumX = purple(k5) /* Σx */,
                    kSumY = purple(k6) /* Σy */, kSumX2 = purple(k7) /* Σx² */,
                    kSumY2 = purple(k8) /* Σy² */, kSumXY = purple(k9) /* Σxy */;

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

// The key of a digit 0 to 9.
constexpr KeyCode kDigitKeys[10] = {key::k0, key::k1, key::k2, key::k3, key::k4,
                                    key::k5, key::k6, key::k7, key::k8, key::k9};

}  // namespace zantor
