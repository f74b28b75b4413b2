// The reader of the saved state. It takes nothing on trust: the header and its version, every
// field of that version present once, in the order the writer gives them, and no other, each
// value of its kind and range, the fields consistent with each other, the tape's section
// after them, and the end line last, so a text cut off anywhere is refused and a text it takes
// saves back unchanged. Every piece of the text a reason shows is escaped, so the reason is one
// line of plain text wherever it is printed.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/escaped_text.h"
#include "engine/machine_invariants.h"
#include "engine/machine_state.h"
#include "engine/state_fields.h"
#include "engine/state_number.h"
#include "engine/state_tape.h"
#include "finance/statistics.h"

namespace zantor::state {
namespace {

// Some three times the fields there are, so that a text of many short lines is refused before
// its lines are compared with each other. The tape's lines are counted apart.
constexpr size_t kMaxLines = 256;

constexpr const char* kOutOfOrder = "out of the order the fields are written in";

// Appends a piece of the text in double quotes, escaped and cut short.
std::string& appendQuoted(std::string& reason, std::string_view text) {
    constexpr size_t kShown = 40;
    reason += '"';
    reason += escapedForMessage(text, kShown);
    reason += '"';
    return reason;
}

// Starts `reason` for a fault at line `number` that is no field's: "line 7: ".
std::string& numberedFault(std::string& reason, int number) {
    reason = "line ";
    reason += std::to_string(number);
    reason += ": ";
    return reason;
}

// A decimal integer as std::to_string writes it: no sign but '-', no leading zero, no "-0".
bool readInteger(std::string_view text, int64_t& x) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty() || digits.size() > 10) return false;
    if (digits[0] == '0' && (digits.size() > 1 || negative)) return false;
    int64_t magnitude = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + (c - '0');
    }
    x = negative ? -magnitude : magnitude;
    return true;
}

// The values of a field of more than one: parts of one space between, each not empty.
size_t wordCount(std::string_view text) {
    size_t count = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ' ') continue;
        if (i == 0 || text[i - 1] == ' ' || i + 1 == text.size()) return 0;
        ++count;
    }
    return text.empty() ? 0 : count;
}

// Reads the fields of one version from the text's field lines, in the table's order.
class Reader {
  public:
    Reader(const std::vector<StateLine>& lines, int version, std::string& reason)
        : lines_(lines), version_(version), reason_(reason) {}

    // False with the reason on the first fault.
    bool read(Calculator& calc, int32_t& messageAge) {
        for (const Field& field : kFields) {
            if (field.since > version_) continue;
            const StateLine* line = find(field);
            if (line == nullptr || !readLine(field, *line, calc, messageAge)) return false;
        }
        // The first line no field took.
        if (next_ < lines_.size()) return notHere(lines_[next_]);
        return true;
    }

  private:
    bool isField(std::string_view name) const {
        return std::any_of(kFields.begin(), kFields.end(), [&](const Field& field) {
            return field.since <= version_ && name == field.name;
        });
    }
    bool notHere(const StateLine& line) {
        std::string& reason = lineFault(reason_, line);
        if (isField(line.name)) {
            reason += kOutOfOrder;
        } else {
            reason += "no such field in a machine state of version ";
            reason += std::to_string(version_);
        }
        return false;
    }

    // The field's line, which must be the next one, or null (with the reason) when it is
    // missing or not in its place.
    const StateLine* find(const Field& field) {
        if (next_ < lines_.size() && lines_[next_].name == field.name) return &lines_[next_++];
        if (next_ < lines_.size() && !isField(lines_[next_].name)) {
            notHere(lines_[next_]);
            return nullptr;
        }
        const bool elsewhere =
            std::any_of(lines_.begin() + static_cast<ptrdiff_t>(next_), lines_.end(),
                        [&](const StateLine& line) { return line.name == field.name; });
        if (!elsewhere) {
            reason_ = "field ";
            reason_ += field.name;
            reason_ += " is missing";
        } else {
            lineFault(reason_, lines_[next_]) += kOutOfOrder;
            reason_ += ": field ";
            reason_ += field.name;
            reason_ += " comes before it";
        }
        return nullptr;
    }

    bool readLine(const Field& field, const StateLine& line, Calculator& calc,
                  int32_t& messageAge) {
        Display& d = *calc.display;
        if (field.kind == FieldKind::kText || field.kind == FieldKind::kCells) {
            const std::string_view v = line.value;
            if (v.size() < 2 || v.front() != '"' || v.back() != '"') {
                return fail(line, "not a text in double quotes");
            }
            const std::string_view inner = v.substr(1, v.size() - 2);
            return field.kind == FieldKind::kText ? readText(line, inner, d.text)
                                                  : readCells(line, inner, d);
        }
        std::string_view rest = line.value;
        if (field.count > 1 && wordCount(rest) != field.count) {
            std::string& reason = lineFault(reason_, line);
            reason += "not ";
            reason += std::to_string(field.count);
            reason += field.kind == FieldKind::kNumber    ? " numbers"
                      : field.kind == FieldKind::kInteger ? " whole numbers"
                                                          : " names";
            reason += " with one space between";
            return false;
        }
        for (int i = 0; i < field.count; ++i) {
            const size_t space = field.count > 1 ? rest.find(' ') : std::string_view::npos;
            const std::string_view word = rest.substr(0, space);
            rest.remove_prefix(space == std::string_view::npos ? rest.size() : space + 1);
            // The table gives where the value lies as read-only; the machine it lies in is this
            // one, which is not.
            void* at = const_cast<void*>(field.at(calc, messageAge, i));
            if (!readValue(field, line, word, at)) return false;
        }
        return true;
    }

    bool readValue(const Field& field, const StateLine& line, std::string_view text, void* at) {
        switch (field.kind) {
            case FieldKind::kNumber:
                if (readStateNumber(text, *static_cast<double*>(at))) return true;
                appendQuoted(lineFault(reason_, line), text) += " is not a number as saved";
                return false;
            case FieldKind::kInteger:
                return readBounded(field, line, text, *static_cast<int32_t*>(at));
            case FieldKind::kFlag:
                if (text == "yes" || text == "no") {
                    *static_cast<bool*>(at) = text == "yes";
                    return true;
                }
                appendQuoted(lineFault(reason_, line), text) += " is neither yes nor no";
                return false;
            case FieldKind::kName:
                return readName(field, line, text, at);
            case FieldKind::kText:
            case FieldKind::kCells:
                break;
        }
        return false;
    }

    bool readBounded(const Field& field, const StateLine& line, std::string_view text, int32_t& x) {
        int64_t value = 0;
        if (!readInteger(text, value)) {
            appendQuoted(lineFault(reason_, line), text) += " is not a whole number";
            return false;
        }
        if (value < field.lo || value > field.hi) {
            // A whole number as read, which needs no escaping.
            std::string& reason = lineFault(reason_, line);
            reason += text;
            reason += " is outside ";
            reason += std::to_string(field.lo);
            reason += " to ";
            reason += std::to_string(field.hi);
            return false;
        }
        x = static_cast<int32_t>(value);
        return true;
    }

    // The code is copied as the 32-bit integer that holds it (engine/state_fields.cpp).
    bool readName(const Field& field, const StateLine& line, std::string_view text, void* at) {
        for (int32_t i = 0; i < field.nameCount; ++i) {
            if (field.names[i] != nullptr && text == field.names[i]) {
                std::memcpy(at, &i, sizeof i);
                return true;
            }
        }
        std::string& reason = appendQuoted(lineFault(reason_, line), text) += " is not one of ";
        const char* separator = "";
        for (int i = 0; i < field.nameCount; ++i) {
            if (field.names[i] == nullptr) continue;
            reason += separator;
            reason += field.names[i];
            separator = ", ";
        }
        return false;
    }

    bool readText(const StateLine& line, std::string_view inner, char (&text)[32]) {
        static_assert(sizeof text == 32, "the reason names the longest text");
        if (inner.size() >= sizeof text) return fail(line, "longer than 31");
        for (char c : inner) {
            if (c < ' ' || c > '~' || c == '"') return fail(line, "a character no text holds");
        }
        std::fill(text, text + sizeof text, '\0');
        inner.copy(text, inner.size());
        return true;
    }

    bool readCells(const StateLine& line, std::string_view inner, Display& d) {
        int count = 0;
        for (char c : inner) {
            if (c == '.' || c == ',') {
                if (count == 0 || d.marks[count - 1] != kMarkNone) {
                    return fail(line, "a mark with no cell of its own");
                }
                d.marks[count - 1] = c == '.' ? kMarkPoint : kMarkComma;
                continue;
            }
            const int code = glyphOfCellCharacter(c);
            if (code < 0) {
                appendQuoted(lineFault(reason_, line) += "no glyph is written ", {&c, 1});
                return false;
            }
            if (count == kCellCount) return fail(line, "more than the display's cells");
            d.cells[count] = static_cast<GlyphCode>(code);
            d.marks[count] = kMarkNone;
            ++count;
        }
        if (count != kCellCount) return fail(line, "fewer than the display's cells");
        return true;
    }

    bool fail(const StateLine& line, const char* what) {
        lineFault(reason_, line) += what;
        return false;
    }

    const std::vector<StateLine>& lines_;
    int version_;
    std::string& reason_;
    size_t next_ = 0;
};

// The version the header names, or 0 (with the reason) for a text this program cannot read.
int readHeader(std::string_view text, std::string& reason) {
    const std::string_view header = text.substr(0, text.find('\n'));
    // The name and the space after it.
    const std::string_view prefix = kStateHeader.substr(0, kStateHeaderName.size() + 1);
    if (header.substr(0, prefix.size()) != prefix) {
        reason = "not a PC Zantor machine state: the first line is not \"";
        reason += kStateHeader;
        reason += '"';
        return 0;
    }
    // An editor or a transfer that wrote CR LF line ends: the lines are all there, but not as
    // the program wrote them (no value holds a carriage return).
    if (text.find("\r\n") != std::string_view::npos) {
        reason =
            "the lines end in CR LF (carriage return and line feed); a machine state's lines "
            "end in a line feed alone";
        return 0;
    }
    const std::string_view version = header.substr(prefix.size());
    int64_t number = 0;
    if (!readInteger(version, number) || number < 1 || number > kStateVersion) {
        reason = "version ";
        appendQuoted(reason, version) +=
            " of the machine state is not known; this program reads 1 to ";
        reason += std::to_string(kStateVersion);
        return 0;
    }
    return static_cast<int>(number);
}

// The tape's section, gathered apart from the fields.
struct TapeSection {
    std::vector<StateLine> lines;
    size_t more = 0;        // lines past the most a section can hold, counted but not kept
    bool expected = false;  // the text's version has the section
    int fieldAfter = 0;     // the first field line after a line of the tape, or 0
};

// Splits the text into its field lines between the header and the end line, and the tape's.
bool splitLines(std::string_view text, int version, std::vector<StateLine>& lines,
                TapeSection& tape, std::string& reason) {
    tape.expected = version >= kTapeSinceVersion;
    const size_t headerEnd = text.find('\n');
    size_t start = headerEnd + 1;
    for (int number = 2;; ++number) {
        const size_t end = start <= text.size() ? text.find('\n', start) : std::string_view::npos;
        if (end == std::string_view::npos) {
            reason = "cut off at line ";
            reason += std::to_string(number);
            reason += ": no \"end\" line";
            return false;
        }
        const std::string_view content = text.substr(start, end - start);
        start = end + 1;
        if (content == "end") {
            if (start == text.size()) return true;
            numberedFault(reason, number + 1) += "text after the \"end\" line";
            return false;
        }
        const size_t space = content.find(' ');
        if (space == std::string_view::npos || space == 0) {
            appendQuoted(numberedFault(reason, number), content) +=
                " is not a field name, a space and its value";
            return false;
        }
        const StateLine line{content.substr(0, space), content.substr(space + 1), number};
        if (tape.expected && isTapeFieldName(line.name)) {
            if (tape.lines.size() <= static_cast<size_t>(kTapeCapacity)) {
                tape.lines.push_back(line);
            } else {
                ++tape.more;
            }
            continue;
        }
        // The tape's section is written after the fields: one written among them is not the
        // writer's (the fields are read as if it were not there, and the tape is dropped).
        if (!tape.lines.empty() && tape.fieldAfter == 0) tape.fieldAfter = number;
        if (lines.size() == kMaxLines) {
            numberedFault(reason, number) += "more lines than a machine state has";
            return false;
        }
        for (const StateLine& earlier : lines) {
            if (earlier.name == line.name) {
                appendQuoted(numberedFault(reason, number) += "field ", line.name) +=
                    " is given again (first at line ";
                reason += std::to_string(earlier.number);
                reason += ')';
                return false;
            }
        }
        lines.push_back(line);
    }
}

}  // namespace

bool readFields(Calculator& calc, std::string_view text, std::string& reason,
                std::string* tapeReason) {
    if (text.size() > kLongestStateText) {
        reason = "too long for a machine state";
        return false;
    }
    const int version = readHeader(text, reason);
    if (version == 0) return false;
    std::vector<StateLine> lines;
    TapeSection tape;
    if (!splitLines(text, version, lines, tape, reason)) return false;
    int32_t messageAge = 0;
    if (!Reader(lines, version, reason).read(calc, messageAge)) return false;
    Display& d = *calc.display;
    if (!d.messageShown && messageAge != 0) {
        reason = "display.messageAge is set with no message shown";
        return false;
    }
    if (version < kVersionStatMoments) setMomentsFromSums(calc.stats);
    d.groupMark = d.decimalMark == kMarkPoint ? kMarkComma : kMarkPoint;
    reason = machineFault(calc);
    if (!reason.empty()) return false;
    d.nameMessageFromCells();
    d.messageTick = calc.clock().nowMs() - static_cast<uint32_t>(messageAge);
    // A text of a version before the tape loads with an empty one (loadState made it fresh).
    if (tapeReason != nullptr) {
        tapeReason->clear();
        if (tape.fieldAfter != 0) {
            if (calc.tape) calc.tape->clear();
            numberedFault(*tapeReason, tape.fieldAfter) +=
                "a field after the tape's section, which comes after the fields";
        } else if (tape.expected) {
            readTape(calc, tape.lines, tape.more, *tapeReason);
        }
    }
    return true;
}

}  // namespace zantor::state
