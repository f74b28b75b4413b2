#include "engine/state_tape.h"

#include "engine/escaped_text.h"

namespace zantor::state {
namespace {

constexpr std::string_view kCountName = "tape";
constexpr std::string_view kLineName = "tape.line";

std::string at(const TapeSectionLine& line, std::string_view what) {
    return "line " + std::to_string(line.number) + " (" + escapedForMessage(line.name) +
           "): " + std::string(what);
}

bool readCount(std::string_view text, int& count) {
    if (text.empty() || text.size() > 4 || (text[0] == '0' && text.size() > 1)) return false;
    count = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        count = count * 10 + (c - '0');
    }
    return true;
}

}  // namespace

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

bool readTape(Calculator& calc, std::span<const TapeSectionLine> lines, size_t more,
              std::string& reason) {
    if (calc.tape) calc.tape->clear();
    const auto fail = [&](std::string why) {
        if (calc.tape) calc.tape->clear();
        reason = std::move(why);
        return false;
    };
    if (lines.empty()) return fail("no \"tape\" line");
    if (more > 0 || lines.size() > static_cast<size_t>(kTapeCapacity) + 1) {
        return fail("more than " + std::to_string(kTapeCapacity) + " lines of tape");
    }
    const TapeSectionLine& head = lines.front();
    int count = 0;
    if (head.name != kCountName) return fail(at(head, "before the \"tape\" line"));
    if (!readCount(head.value, count) || count > kTapeCapacity) {
        return fail(at(head, "not a count of 0 to " + std::to_string(kTapeCapacity)));
    }
    if (lines.size() != static_cast<size_t>(count) + 1) {
        return fail(at(head, "says " + std::to_string(count) + " lines, and " +
                                 std::to_string(lines.size() - 1) + " follow"));
    }
    if (count > 0 && !calc.tape) calc.tape = std::make_unique<TapeRing>();
    for (size_t i = 1; i < lines.size(); ++i) {
        const TapeSectionLine& line = lines[i];
        if (line.name != kLineName || line.number != head.number + static_cast<int>(i)) {
            return fail(at(line, "not a line of the tape after the one before"));
        }
        const size_t tab = line.value.find('\t');
        if (tab == std::string_view::npos) return fail(at(line, "no tab after the keys"));
        if (!calc.tape->push(line.value.substr(0, tab), line.value.substr(tab + 1))) {
            return fail(at(line, "not a line the tape holds"));
        }
    }
    return true;
}

}  // namespace zantor::state
