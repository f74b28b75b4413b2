#pragma once
// The handlers of the ordinary keys, named for their labels. The key map chooses which one a
// key runs under its shift and prefix, and says how the key ends.
#include "engine/calculator.h"

namespace zantor::core {

// Raises an error annunciator code; keys never stop on an error.
void raiseError(Calculator& calc, ErrorCode code);

// Chain arithmetic (arithmetic.cpp).
void pressOperator(Calculator& calc, PendingOp opCode);  // + - × ÷ and y^x
void pressEquals(Calculator& calc);
void pressOpenParen(Calculator& calc);
void pressCloseParen(Calculator& calc);
void pressK(Calculator& calc);

// Digits with no prefix and under STO, RCL and DISP, storage arithmetic and the M register
// (memory_keys.cpp).
void pressDigit(Calculator& calc, int digit);
void pressStoDigit(Calculator& calc, int digit);   // STO 0 to 9, with a storage operator or not
void pressRclDigit(Calculator& calc, int digit);   // RCL 0 to 9
void pressDispDigit(Calculator& calc, int digit);  // DISP 0 to 9
void pressStorageOperator(Calculator& calc, PendingOp opCode);  // + - × ÷ under STO
void pressToM(Calculator& calc);                                // →M
void pressRM(Calculator& calc);
void pressMPlus(Calculator& calc);  // M+
void pressSWAP(Calculator& calc);
void pressINPUT(Calculator& calc);
void pressDispEquals(Calculator& calc);  // = completing DISP
void pressRND(Calculator& calc);

// The prefix keys (prefix_keys.cpp) and the shift keys (shift_keys.cpp).
void pressRCL(Calculator& calc);
void pressSTO(Calculator& calc);
void pressDISP(Calculator& calc);
void pressOrangeShift(Calculator& calc);
void pressPurpleShift(Calculator& calc);

// Number entry (entry_keys.cpp).
void pressPoint(Calculator& calc);
void pressMarks(Calculator& calc);  // ./,
void pressChangeSign(Calculator& calc);
void pressE(Calculator& calc);
void pressBackspace(Calculator& calc);  // ←

// Clearing (clear_keys.cpp). C runs the closing step itself, except when it clears only the
// number being keyed.
void pressC(Calculator& calc);
void pressCALL(Calculator& calc);  // C ALL

// Power (power_keys.cpp). pressON acts only while the calculator is off.
void pressON(Calculator& calc);
void pressOFF(Calculator& calc);

// One-number functions (function_keys.cpp). n! runs the closing step itself, except after its
// overflow message.
void pressSquare(Calculator& calc);      // x²
void pressSquareRoot(Calculator& calc);  // √x
void pressReciprocal(Calculator& calc);  // 1/x
void pressExp(Calculator& calc);         // e^x
void pressLN(Calculator& calc);
void pressFactorial(Calculator& calc);  // n!

// The percentages (percent_keys.cpp).
void pressPercent(Calculator& calc);
void pressPercentChange(Calculator& calc);  // %CHG

}  // namespace zantor::core
