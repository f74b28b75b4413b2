#pragma once
// The statistics keys: Σ+, Σ-, CLΣ, the six functions on the orange labels of 4 to 9, and the
// six sums on their purple labels.
#include "engine/calculator.h"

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

void pressStatN(Calculator& calc);  // n
void pressSumX(Calculator& calc);   // Σx
void pressSumY(Calculator& calc);   // Σy
void pressSumX2(Calculator& calc);  // Σx²
void pressSumY2(Calculator& calc);  // Σy²
void pressSumXY(Calculator& calc);  // Σxy

}  // namespace zantor::stat
