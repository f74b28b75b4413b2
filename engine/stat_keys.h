#pragma once
// The statistics keys: Σ+, Σ-, CLΣ, the six functions on the orange labels of 4 to 9, and the
// six sums on their purple labels.
#include "engine/calculator.h"
#include "engine/register_key_protocol.h"

namespace zantor::stat {

void pressSigmaPlus(Calculator& calc);   // Σ+
void pressSigmaMinus(Calculator& calc);  // Σ-
void pressCLSigma(Calculator& calc);     // CLΣ

void pressXHatR(Calculator& calc);         // x̂,r
void pressYHatM(Calculator& calc);         // ŷ,m
void pressXBarW(Calculator& calc);         // x̄w
void pressXBarYBar(Calculator& calc);      // x̄,ȳ
void pressSxSy(Calculator& calc);          // Sx,Sy
void pressSigmaXSigmaY(Calculator& calc);  // σx,σy

// n, Σx, Σy, Σx², Σy², Σxy (purple 4 to 9) each recall their sum like a register; the key map
// gives them to no prefix and RCL only.
template <double StatRegisters::*Sum>
void recallSum(Calculator& calc) {
    register_key::recall(calc, calc.stats.*Sum);
}

}  // namespace zantor::stat
