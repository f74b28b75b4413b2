#include "engine/cash_flow_display.h"

#include <charconv>

namespace zantor {

void showCashFlow(Calculator& calc, bool showCount) {
    Display& display = *calc.display;
    if (calc.flowIndex >= 0 && calc.flowIndex <= kCashFlowCount) {
        // flowIndex is one more than the register's number; 0 means none yet, shown as CF0.
        const int j = calc.flowIndex > 0 ? calc.flowIndex - 1 : 0;
        double value = 0;
        if (showCount) {
            display.cashFlowTag = 2;
            // CF0 occurs once, whatever its count says.
            value = calc.flowIndex > 1 ? static_cast<double>(calc.flowCounts[j]) : 1.0;
        } else {
            display.cashFlowTag = 1;
            value = calc.flowIndex > 0 ? calc.cashFlows[j] : 0.0;
        }
        char label[16] = " ";
        *std::to_chars(label + 1, label + sizeof label - 1, j).ptr = '\0';
        display.showValue(value);
        display.showText(label, DisplayMessage::kCashFlowLabel);
    }
    calc.prefixMode = PrefixMode::kNone;
    calc.flowIndexTens = false;
}

}  // namespace zantor
