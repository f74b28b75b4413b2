// The reader of the saved state. It takes nothing on trust: the header and its version, every
// field of that version present once, in the order the writer gives them, and no other, each
// value of its kind and range, the fields consistent with each other, the tape's section
// after them, and the end line last, so a text cut off anywhere is refused and a text it takes
// saves back unchanged. Every piece of the text a reason shows is escaped, so the reason is one
// line of plain text wherever it is printed.
#include <algorithm>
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
    // Ten digits are enough for 2147483648 and keep the magnitude far inside int64_t, so the loop
    // cannot overflow. 9999999999 passes here and is left for the caller's range check.
    if (digits.empty() || digits.size() > 10) return false;
    // "0" and "-5" pass; "007", "00" and "-0" do not, so a number has just one spelling.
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

// Whether a field of that name is among those of a version.
class FieldFinder final : public FieldVisitor {
  public:
    FieldFinder(int version, std::string_view name) : FieldVisitor(version), name_(name) {}
    bool found = false;

    void onNumber(const char* name, double&, int, int) override { see(name); }
    void onInteger(const char* name, int32_t&, int, int, int32_t, int32_t) override { see(name); }
    void onFlag(const char* name, bool&) override { see(name); }
    void onCode(const char* name, int32_t&, int, int, const char* const*, int) override {
        see(name);
    }
    void onText(const char* name, char (&)[32]) override { see(name); }
    void onCells(const char* name, std::array<GlyphCode, kCellCount>&,
                 std::array<SeparatorMark, kCellCount>&) override {
        see(name);
    }

  private:
    void see(const char* name) { found = found || name_ == name; }
    std::string_view name_;
};

// Reads the fields of one version from the text's field lines, in the order of the walk.
class Reader final : public FieldVisitor {
  public:
    Reader(const std::vector<StateLine>& lines, int version, Calculator& calc, int32_t& messageAge,
           std::string& reason)
        : FieldVisitor(version),
          lines_(lines),
          calc_(calc),
          messageAge_(messageAge),
          reason_(reason) {}

    // False with the reason on the first fault.
    bool read() {
        visitFields(calc_, messageAge_, *this);
        // The first line no field took.
        if (ok_ && next_ < lines_.size()) notHere(lines_[next_]);
        return ok_;
    }

    void onNumber(const char* name, double& x, int i, int count) override {
        std::string_view word;
        if (!value(name, i, count, " numbers", word) || readStateNumber(word, x)) return;
        appendQuoted(fault(), word) += " is not a number as saved";
    }
    void onInteger(const char* name, int32_t& x, int i, int count, int32_t lo,
                   int32_t hi) override {
        std::string_view word;
        if (!value(name, i, count, " whole numbers", word)) return;
        int64_t read = 0;
        if (!readInteger(word, read)) {
            appendQuoted(fault(), word) += " is not a whole number";
        } else if (read < lo || read > hi) {
            // A whole number as read, which needs no escaping.
            std::string& reason = fault();
            reason += word;
            reason += " is outside ";
            reason += std::to_string(lo);
            reason += " to ";
            reason += std::to_string(hi);
        } else {
            x = static_cast<int32_t>(read);
        }
    }
    void onFlag(const char* name, bool& x) override {
        std::string_view word;
        if (!value(name, 0, 1, "", word)) return;
        if (word == "yes" || word == "no") {
            x = word == "yes";
        } else {
            appendQuoted(fault(), word) += " is neither yes nor no";
        }
    }
    void onCode(const char* name, int32_t& x, int i, int count, const char* const* names,
                int nameCount) override {
        std::string_view word;
        if (!value(name, i, count, " names", word)) return;
        for (int32_t n = 0; n < nameCount; ++n) {
            if (names[n] != nullptr && word == names[n]) {
                x = n;
                return;
            }
        }
        std::string& reason = appendQuoted(fault(), word) += " is not one of ";
        const char* separator = "";
        for (int n = 0; n < nameCount; ++n) {
            if (names[n] == nullptr) continue;
            reason += separator;
            reason += names[n];
            separator = ", ";
        }
    }
    void onText(const char* name, char (&text)[32]) override {
        std::string_view inner;
        if (!quoted(name, inner)) return;
        static_assert(sizeof text == 32, "the reason names the longest text");
        if (inner.size() >= sizeof text) return fail("longer than 31");
        for (char c : inner) {
            if (c < ' ' || c > '~' || c == '"') return fail("a character no text holds");
        }
        std::fill(text, text + sizeof text, '\0');
        inner.copy(text, inner.size());
    }
    void onCells(const char* name, std::array<GlyphCode, kCellCount>& cells,
                 std::array<SeparatorMark, kCellCount>& marks) override {
        std::string_view inner;
        if (!quoted(name, inner)) return;
        int count = 0;
        for (char c : inner) {
            if (c == '.' || c == ',') {
                if (count == 0 || marks[count - 1] != kMarkNone) {
                    return fail("a mark with no cell of its own");
                }
                marks[count - 1] = c == '.' ? kMarkPoint : kMarkComma;
                continue;
            }
            const int code = glyphOfCellCharacter(c);
            if (code < 0) {
                appendQuoted(fault() += "no glyph is written ", {&c, 1});
                return;
            }
            if (count == kCellCount) return fail("more than the display's cells");
            cells[count] = static_cast<GlyphCode>(code);
            marks[count] = kMarkNone;
            ++count;
        }
        if (count != kCellCount) fail("fewer than the display's cells");
    }

  private:
    bool isField(std::string_view name) {
        FieldFinder finder(version(), name);
        visitFields(calc_, messageAge_, finder);
        return finder.found;
    }

    // Starts the reason for a fault in the field's line.
    std::string& fault() { return lineFault(line_); }
    std::string& lineFault(const StateLine* line) {
        ok_ = false;
        return state::lineFault(reason_, *line);
    }
    void fail(const char* what) { fault() += what; }

    void notHere(const StateLine& line) {
        std::string& reason = lineFault(&line);
        if (isField(line.name)) {
            reason += kOutOfOrder;
        } else {
            reason += "no such field in a machine state of version ";
            reason += std::to_string(version());
        }
    }

    // The field's line, which must be the next one, or null (with the reason) when it is
    // missing or not in its place.
    const StateLine* find(const char* name) {
        if (next_ < lines_.size() && lines_[next_].name == name) return &lines_[next_++];
        if (next_ < lines_.size() && !isField(lines_[next_].name)) {
            notHere(lines_[next_]);
            return nullptr;
        }
        const bool elsewhere =
            std::any_of(lines_.begin() + static_cast<ptrdiff_t>(next_), lines_.end(),
                        [&](const StateLine& line) { return line.name == name; });
        ok_ = false;
        if (!elsewhere) {
            reason_ = "field ";
            reason_ += name;
            reason_ += " is missing";
        } else {
            lineFault(&lines_[next_]) += kOutOfOrder;
            reason_ += ": field ";
            reason_ += name;
            reason_ += " comes before it";
        }
        return nullptr;
    }

    // Value `i` of the field's line into `word`: the line is found at its first, and a line
    // of more than one value must have them all, one space between, `kind` telling of what.
    // False on a fault, now or before.
    bool value(const char* name, int i, int count, const char* kind, std::string_view& word) {
        if (!ok_) return false;
        if (i == 0) {
            line_ = find(name);
            if (line_ == nullptr) return false;
            rest_ = line_->value;
            if (count > 1 && wordCount(rest_) != static_cast<size_t>(count)) {
                std::string& reason = fault();
                reason += "not ";
                reason += std::to_string(count);
                reason += kind;
                reason += " with one space between";
                return false;
            }
        }
        const size_t space = count > 1 ? rest_.find(' ') : std::string_view::npos;
        word = rest_.substr(0, space);
        rest_.remove_prefix(space == std::string_view::npos ? rest_.size() : space + 1);
        return true;
    }

    // The field's text between its double quotes.
    bool quoted(const char* name, std::string_view& inner) {
        std::string_view v;
        if (!value(name, 0, 1, "", v)) return false;
        if (v.size() < 2 || v.front() != '"' || v.back() != '"') {
            fail("not a text in double quotes");
            return false;
        }
        inner = v.substr(1, v.size() - 2);
        return true;
    }

    const std::vector<StateLine>& lines_;
    Calculator& calc_;
    int32_t& messageAge_;
    std::string& reason_;
    bool ok_ = true;
    size_t next_ = 0;
    const StateLine* line_ = nullptr;  // the line of the field being read
    std::string_view rest_;            // its values not yet read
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
    if (!Reader(lines, version, calc, messageAge, reason).read()) return false;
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
