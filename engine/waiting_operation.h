#pragma once
// What the machine waits for, read without changing it: the arithmetic operation whose right
// operand is being keyed. (The prefix the next key completes is calc.prefixMode, with the
// storage operator keyed after STO in calc.storeOp.)
#include "engine/calculator.h"

namespace zantor {

// The operation that waits at the innermost level that has one (the one the next = or )
// completes first): add, subtract, multiply, divide or power; kNone when none waits, the
// recall marker being no operation.
PendingOp waitingOperation(const Calculator& calc);

}  // namespace zantor
