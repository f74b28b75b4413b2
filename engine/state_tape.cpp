#include "engine/state_tape.h"

#include "engine/escaped_text.h"

namespace zantor::state {
namespace {

constexpr std::string_view kCountName = "tape";
constexpr std::string_view kLineName = "tape.line";

bool readCount(std::string_view text, int& count) {
    if (text.empty() || text.size() > 4 || (text[0] == '0' && text.size() > 1)) return false;
    count = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        count = count * 10 + (c - '0');
    }
    return true;
}

// readTape's work, short of emptying the tape on a fault.
bool readSection(Calculator& calc, std::span<const StateLine> lines, size_t more,
                 std::string& reason) {
    if (lines.empty()) {
        reason = "no \"tape\" line";
        return false;
    }
    if (more > 0 || lines.size() > static_cast<size_t>(kTapeCapacity) + 1) {
        reason = "more than ";
        reason += std::to_string(kTapeCapacity);
        reason += " lines of tape";
        return false;
    }
    const StateLine& head = lines.front();
    int count = 0;
    if (head.name != kCountName) {
        lineFault(reason, head) += "before the \"tape\" line";
        return false;
    }
    if (!readCount(head.value, count) || count > kTapeCapacity) {
        lineFault(reason, head) += "not a count of 0 to ";
        reason += std::to_string(kTapeCapacity);
        return false;
    }
    if (lines.size() != static_cast<size_t>(count) + 1) {
        lineFault(reason, head) += "says ";
        reason += std::to_string(count);
        reason += " lines, and ";
        reason += std::to_string(lines.size() - 1);
        reason += " follow";
        return false;
    }
    if (count > 0 && !calc.tape) calc.tape = std::make_unique<TapeRing>();
    for (size_t i = 1; i < lines.size(); ++i) {
        const StateLine& line = lines[i];
        const char* fault = nullptr;
        const size_t tab = line.value.find('\t');
        if (line.name != kLineName || line.number != head.number + static_cast<int>(i)) {
            fault = "not a line of the tape after the one before";
        } else if (tab == std::string_view::npos) {
            fault = "no tab after the keys";
        } else if (!calc.tape->push(line.value.substr(0, tab), line.value.substr(tab + 1))) {
            fault = "not a line the tape holds";
        }
        if (fault != nullptr) {
            lineFault(reason, line) += fault;
            return false;
        }
    }
    return true;
}

}  // namespace

std::string& lineFault(std::string& reason, const StateLine& line) {
    reason = "line ";
    reason += std::to_string(line.number);
    reason += " (";
    reason += escapedForMessage(line.name);
    reason += "): ";
    return reason;
}

bool isTapeFieldName(std::string_view name) {
    return name == kCountName || name.substr(0, kCountName.size() + 1) == "tape.";
}

void writeTape(const Calculator& calc, std::string& out) {
    const int count = calc.tape ? calc.tape->size() : 0;
    out += kCountName;
    out += ' ';
    out += std::to_string(count);
    out += '\n';
    for (int i = 0; i < count; ++i) {
        out += kLineName;
        out += ' ';
        out += calc.tape->keys(i);
        out += '\t';
        out += calc.tape->result(i);
        out += '\n';
    }
}

bool readTape(Calculator& calc, std::span<const StateLine> lines, size_t more,
              std::string& reason) {
    if (calc.tape) calc.tape->clear();
    if (readSection(calc, lines, more, reason)) return true;
    if (calc.tape) calc.tape->clear();
    return false;
}

}  // namespace zantor::state
