// Chain arithmetic, strictly left to right: one waiting operation per parenthesis level, the
// K constant that = applies again and again, and the keys that drive them.
#include <cmath>

#include "engine/core_keys.h"

namespace zantor {

namespace {

double applyOperation(Calculator& calc, double a, PendingOp code, double b) {
    switch (code) {
        case PendingOp::kAdd:
            return a + b;
        case PendingOp::kSubtract:
            return a - b;
        case PendingOp::kMultiply:
            return a * b;
        case PendingOp::kDivide:
            if (b == 0) {
                core::raiseError(calc, ErrorCode::kFunc);
                return 0;
            }
            return a / b;
        case PendingOp::kPower:
            if (a == 0 && b <= 0) {
                core::raiseError(calc, ErrorCode::kFunc);
                return b;
            }
            return std::pow(a, b);
        default:
            // No operation, or the recall marker: the right operand passes through.
            return b;
    }
}

}  // namespace

double Calculator::applyOp(double a, PendingOp code, double b) {
    const double r = applyOperation(*this, a, code, b);
    // No number (a negative base with a fractional exponent, or infinity against
    // infinity) is a domain error, so no register or waiting operand ever holds one.
    if (std::isnan(r)) {
        core::raiseError(*this, ErrorCode::kFunc);
        return 0;
    }
    return r;
}

double Calculator::evaluate(bool all) {
    double r = display->readValue(false);

    // With nothing keyed since the last completion, = repeats the K constant.
    if (!display->pendAnnunciator && constantOp != PendingOp::kNone) {
        double k = constantOperand;
        if (percentPending &&
            (constantOp == PendingOp::kAdd || constantOp == PendingOp::kSubtract)) {
            k = r * percentValue * 0.01;
        }
        return applyOp(r, constantOp, k);
    }

    if (all) {
        // Each inner result becomes the right operand of the next level out.
        for (int i = level; i >= 0; --i) {
            if (pendingOp[i] == PendingOp::kNone) continue;
            r = applyOp(pendingOperand[i], pendingOp[i], r);
            pendingOp[i] = PendingOp::kNone;
        }
        display->pendAnnunciator = false;
        level = 0;
        return r;
    }

    if (pendingOp[level] == PendingOp::kNone) return r;
    r = applyOp(pendingOperand[level], pendingOp[level], r);
    pendingOp[level] = PendingOp::kNone;
    // Inside a parenthesis the outer operations still wait.
    if (level == 0) display->pendAnnunciator = false;
    return r;
}

namespace core {

void raiseError(Calculator& calc, ErrorCode code) {
    if (calc.display) calc.display->error = code;
}

void pressOperator(Calculator& calc, PendingOp opCode) {
    calc.constantOp = PendingOp::kNone;
    calc.percentPending = false;
    const double r = calc.evaluate(false);
    calc.pendingOperand[calc.level] = r;
    calc.display->pendAnnunciator = true;
    calc.display->showValue(r);
    calc.pendingOp[calc.level] = opCode;
}

void pressEquals(Calculator& calc) {
    calc.display->showValue(calc.evaluate(true));
    // A register key pressed next stores the result; an operator key starts from it.
    calc.pendingOp[0] = PendingOp::kRecall;
}

void pressOpenParen(Calculator& calc) {
    if (calc.level >= kLevelCount - 1) {
        raiseError(calc, ErrorCode::kFull);
        return;
    }
    // The entry in progress goes on: digits keyed after ( continue it.
    ++calc.level;
}

void pressCloseParen(Calculator& calc) {
    const double r = calc.evaluate(false);
    // A repeating K constant makes evaluate return before it completes the level; what
    // waited there (a recall marker) must not outlive the level for the next ( to find.
    if (calc.level > 0) {
        calc.pendingOp[calc.level] = PendingOp::kNone;
        --calc.level;
    }
    calc.display->showValue(r);
}

void pressK(Calculator& calc) {
    const PendingOp waiting = calc.pendingOp[calc.level];
    if (waiting == PendingOp::kNone) return;
    calc.constantOp = waiting;
    calc.constantOperand = calc.display->readValue(false);
    calc.display->showValue(calc.constantOperand);
}

}  // namespace core
}  // namespace zantor
