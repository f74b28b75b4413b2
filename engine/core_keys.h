#pragma once
// The handlers of the ordinary keys, called by the dispatcher once the shift and the prefix
// have chosen the key's job. None runs the closing step; the dispatcher does, except where a
// handler returns false to say the key ends without it.
#include "engine/calculator.h"

namespace zantor::core {

// Raises an error annunciator code; keys never stop on an error.
void raiseError(Calculator& calc, int32_t code);

// Chain arithmetic.
void pressOperator(Calculator& calc, int opCode);  // + - × ÷ and y^x
void pressEquals(Calculator& calc);
void pressOpenParen(Calculator& calc);
void pressCloseParen(Calculator& calc);
void pressConstant(Calculator& calc);

// Digits under the prefixes, storage arithmetic and the M register.
void pressDigit(Calculator& calc, int digit);
void pressStorageOperator(Calculator& calc, int opCode);
void pressToMemory(Calculator& calc);
void pressRecallMemory(Calculator& calc);
void pressMemoryPlus(Calculator& calc);
void pressSwap(Calculator& calc);
void pressInput(Calculator& calc);
void pressDispEquals(Calculator& calc);
void pressRound(Calculator& calc);

// Clearing. pressClear returns false when it ends without the closing step.
bool pressClear(Calculator& calc);
void pressClearAll(Calculator& calc);

// Power. pressOn acts only while the calculator is off.
void pressOn(Calculator& calc);
void pressOff(Calculator& calc);

// One-number functions and percentages. pressFactorial returns false when it ends without
// the closing step (the overflow message).
void pressSquare(Calculator& calc);
void pressSquareRoot(Calculator& calc);
void pressReciprocal(Calculator& calc);
void pressExp(Calculator& calc);
void pressLn(Calculator& calc);
bool pressFactorial(Calculator& calc);
void pressPercent(Calculator& calc);
void pressPercentChange(Calculator& calc);

}  // namespace zantor::core
