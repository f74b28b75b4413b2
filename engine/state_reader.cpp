// The reader of the saved state. It takes nothing on trust: the header and its version, every
// field of that version present once, in the order the writer gives them, and no other, each
// value of its kind and range, the fields consistent with each other, the tape's section
// after them, and the end line last, so a text cut off anywhere is refused and a text it takes
// saves back unchanged. Every piece of the text a reason shows is escaped, so the reason is one
// line of plain text wherever it is printed.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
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

struct Line {
    std::string_view name;
    std::string_view value;
    int number = 0;  // 1-based, for the reason
};

std::string quote(std::string_view text) {
    constexpr size_t kShown = 40;
    std::string out = "\"";
    out += escapedForMessage(text, kShown);
    out += '"';
    return out;
}

// Splits at single spaces; false when a part is empty (a doubled, leading or trailing space).
bool splitWords(std::string_view text, std::vector<std::string_view>& words) {
    words.clear();
    size_t start = 0;
    while (true) {
        const size_t space = text.find(' ', start);
        const std::string_view word = text.substr(start, space - start);
        if (word.empty()) return false;
        words.push_back(word);
        if (space == std::string_view::npos) return true;
        start = space + 1;
    }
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

// Collects the names of a version's fields, in the writer's order.
class NameList {
  public:
    explicit NameList(int version) : version_(version) {}
    bool since(int version) const { return version_ >= version; }
    void number(const char* name, double&) { names.push_back(name); }
    template <class T>
    void numbers(const char* name, T&) {
        names.push_back(name);
    }
    void integer(const char* name, int32_t&, int32_t, int32_t) { names.push_back(name); }
    template <class T>
    void integers(const char* name, T&, int32_t, int32_t) {
        names.push_back(name);
    }
    void flag(const char* name, bool&) { names.push_back(name); }
    template <class E, class N>
    void choice(const char* name, E&, const N&) {
        names.push_back(name);
    }
    template <class E, class N>
    void choices(const char* name, E&, const N&) {
        names.push_back(name);
    }
    template <class T>
    void quoted(const char* name, T&) {
        names.push_back(name);
    }
    template <class C, class M>
    void cells(const char* name, C&, M&) {
        names.push_back(name);
    }

    std::vector<std::string_view> names;

  private:
    int version_;
};

class Reader {
  public:
    Reader(std::vector<Line>& lines, int version, std::vector<std::string_view> names)
        : lines_(lines), version_(version), names_(std::move(names)) {}

    bool since(int version) const { return version_ >= version; }

    bool ok() const { return reason_.empty(); }
    const std::string& reason() const { return reason_; }
    void fail(const Line* line, const std::string& what) {
        if (!ok()) return;
        reason_ = line != nullptr ? "line " + std::to_string(line->number) + " (" +
                                        escapedForMessage(line->name) + "): " + what
                                  : what;
    }

    void number(const char* name, double& x) {
        const Line* line = find(name);
        if (line != nullptr) readNumber(line, line->value, x);
    }
    template <size_t N>
    void numbers(const char* name, std::array<double, N>& xs) {
        const Line* line = words(name, N, "numbers");
        for (size_t i = 0; line != nullptr && i < N && ok(); ++i)
            readNumber(line, words_[i], xs[i]);
    }
    void integer(const char* name, int32_t& x, int32_t lo, int32_t hi) {
        const Line* line = find(name);
        if (line != nullptr) readBounded(line, line->value, x, lo, hi);
    }
    template <size_t N>
    void integers(const char* name, std::array<int32_t, N>& xs, int32_t lo, int32_t hi) {
        const Line* line = words(name, N, "whole numbers");
        for (size_t i = 0; line != nullptr && i < N && ok(); ++i) {
            readBounded(line, words_[i], xs[i], lo, hi);
        }
    }
    void flag(const char* name, bool& x) {
        const Line* line = find(name);
        if (line == nullptr) return;
        if (line->value == "yes" || line->value == "no") {
            x = line->value == "yes";
        } else {
            fail(line, quote(line->value) + " is neither yes nor no");
        }
    }
    template <class E, size_t N>
    void choice(const char* name, E& x, const std::array<const char*, N>& names) {
        const Line* line = find(name);
        if (line != nullptr) readName(line, line->value, x, names);
    }
    template <class E, size_t L, size_t N>
    void choices(const char* name, std::array<E, L>& xs, const std::array<const char*, N>& names) {
        const Line* line = words(name, L, "names");
        for (size_t i = 0; line != nullptr && i < L && ok(); ++i) {
            readName(line, words_[i], xs[i], names);
        }
    }
    template <size_t N>
    void quoted(const char* name, char (&text)[N]) {
        std::string_view inner;
        const Line* line = quotedValue(name, inner);
        if (line == nullptr) return;
        if (inner.size() >= N) return fail(line, "longer than " + std::to_string(N - 1));
        for (char c : inner) {
            if (c < ' ' || c > '~' || c == '"') return fail(line, "a character no text holds");
        }
        std::fill(text, text + N, '\0');
        inner.copy(text, inner.size());
    }
    void cells(const char* name, std::array<GlyphCode, kCellCount>& cells,
               std::array<SeparatorMark, kCellCount>& marks) {
        std::string_view inner;
        const Line* line = quotedValue(name, inner);
        if (line == nullptr) return;
        int count = 0;
        for (char c : inner) {
            if (c == '.' || c == ',') {
                if (count == 0 || marks[count - 1] != kMarkNone) {
                    return fail(line, "a mark with no cell of its own");
                }
                marks[count - 1] = c == '.' ? kMarkPoint : kMarkComma;
                continue;
            }
            const int code = glyphOfCellCharacter(c);
            if (code < 0) return fail(line, "no glyph is written " + quote({&c, 1}));
            if (count == kCellCount) return fail(line, "more than the display's cells");
            cells[count] = static_cast<GlyphCode>(code);
            marks[count] = kMarkNone;
            ++count;
        }
        if (count != kCellCount) fail(line, "fewer than the display's cells");
    }

    // After the walk: the first line no field took.
    void checkAllUsed() {
        if (ok() && next_ < lines_.size()) notHere(lines_[next_]);
    }

  private:
    // The field's line, which must be the next one, or null (with the reason) when it is
    // missing, not in its place, or a fault came before.
    const Line* find(const char* name) {
        if (!ok()) return nullptr;
        if (next_ < lines_.size() && lines_[next_].name == name) return &lines_[next_++];
        if (next_ < lines_.size() && !isField(lines_[next_].name)) {
            notHere(lines_[next_]);
            return nullptr;
        }
        const bool elsewhere =
            std::any_of(lines_.begin() + static_cast<ptrdiff_t>(next_), lines_.end(),
                        [&](const Line& line) { return line.name == name; });
        if (!elsewhere) {
            fail(nullptr, std::string("field ") + name + " is missing");
        } else {
            fail(&lines_[next_], std::string("out of the order the fields are written in: field ") +
                                     name + " comes before it");
        }
        return nullptr;
    }
    bool isField(std::string_view name) const {
        return std::find(names_.begin(), names_.end(), name) != names_.end();
    }
    void notHere(const Line& line) {
        fail(&line, isField(line.name) ? "out of the order the fields are written in"
                                       : "no such field in a machine state of version " +
                                             std::to_string(version_));
    }
    const Line* words(const char* name, size_t count, const char* kind) {
        const Line* line = find(name);
        if (line == nullptr) return nullptr;
        if (!splitWords(line->value, words_) || words_.size() != count) {
            fail(line, "not " + std::to_string(count) + " " + kind + " with one space between");
            return nullptr;
        }
        return line;
    }
    const Line* quotedValue(const char* name, std::string_view& inner) {
        const Line* line = find(name);
        if (line == nullptr) return nullptr;
        const std::string_view v = line->value;
        if (v.size() < 2 || v.front() != '"' || v.back() != '"') {
            fail(line, "not a text in double quotes");
            return nullptr;
        }
        inner = v.substr(1, v.size() - 2);
        return line;
    }
    void readNumber(const Line* line, std::string_view text, double& x) {
        if (!readStateNumber(text, x)) fail(line, quote(text) + " is not a number as saved");
    }
    void readBounded(const Line* line, std::string_view text, int32_t& x, int32_t lo, int32_t hi) {
        int64_t value = 0;
        if (!readInteger(text, value)) return fail(line, quote(text) + " is not a whole number");
        if (value < lo || value > hi) {
            return fail(line, escapedForMessage(text) + " is outside " + std::to_string(lo) +
                                  " to " + std::to_string(hi));
        }
        x = static_cast<int32_t>(value);
    }
    template <class E, size_t N>
    void readName(const Line* line, std::string_view text, E& x,
                  const std::array<const char*, N>& names) {
        for (size_t i = 0; i < N; ++i) {
            if (names[i] != nullptr && text == names[i]) {
                x = static_cast<E>(i);
                return;
            }
        }
        std::string known;
        for (const char* n : names) {
            if (n == nullptr) continue;
            known += known.empty() ? "" : ", ";
            known += n;
        }
        fail(line, quote(text) + " is not one of " + known);
    }

    std::vector<Line>& lines_;
    int version_;
    std::vector<std::string_view> names_;
    size_t next_ = 0;
    std::vector<std::string_view> words_;
    std::string reason_;
};

// The version the header names, or 0 (with the reason) for a text this program cannot read.
int readHeader(std::string_view text, std::string& reason) {
    const size_t headerEnd = text.find('\n');
    const std::string_view header = text.substr(0, headerEnd);
    const std::string prefix = std::string(kStateHeaderName) + " ";
    if (header.substr(0, prefix.size()) != prefix) {
        reason = "not a PC Zantor machine state: the first line is not \"" +
                 std::string(kStateHeader) + "\"";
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
        reason = "version " + quote(version) +
                 " of the machine state is not known; this program reads 1 to " +
                 std::to_string(kStateVersion);
        return 0;
    }
    return static_cast<int>(number);
}

// The tape's section, gathered apart from the fields.
struct TapeSection {
    std::vector<TapeSectionLine> lines;
    size_t more = 0;        // lines past the most a section can hold, counted but not kept
    bool expected = false;  // the text's version has the section
    int fieldAfter = 0;     // the first field line after a line of the tape, or 0
};

// Splits the text into its field lines between the header and the end line, and the tape's.
bool splitLines(std::string_view text, int version, std::vector<Line>& lines, TapeSection& tape,
                std::string& reason) {
    tape.expected = version >= kTapeSinceVersion;
    const size_t headerEnd = text.find('\n');
    size_t start = headerEnd + 1;
    for (int number = 2;; ++number) {
        const size_t end = start <= text.size() ? text.find('\n', start) : std::string_view::npos;
        if (end == std::string_view::npos) {
            reason = "cut off at line " + std::to_string(number) + ": no \"end\" line";
            return false;
        }
        const std::string_view content = text.substr(start, end - start);
        if (content == "end") {
            if (end + 1 != text.size()) {
                reason = "line " + std::to_string(number + 1) + ": text after the \"end\" line";
                return false;
            }
            return true;
        }
        const size_t space = content.find(' ');
        Line line{content.substr(0, space),
                  space == std::string_view::npos ? std::string_view() : content.substr(space + 1),
                  number};
        if (space == std::string_view::npos || line.name.empty()) {
            reason = "line " + std::to_string(number) + ": " + quote(content) +
                     " is not a field name, a space and its value";
            return false;
        }
        if (tape.expected && isTapeFieldName(line.name)) {
            if (tape.lines.size() <= static_cast<size_t>(kTapeCapacity)) {
                tape.lines.push_back({line.name, line.value, number});
            } else {
                ++tape.more;
            }
            start = end + 1;
            continue;
        }
        // The tape's section is written after the fields: one written among them is not the
        // writer's (the fields are read as if it were not there, and the tape is dropped).
        if (!tape.lines.empty() && tape.fieldAfter == 0) tape.fieldAfter = number;
        if (lines.size() == kMaxLines) {
            reason = "line " + std::to_string(number) + ": more lines than a machine state has";
            return false;
        }
        for (const Line& earlier : lines) {
            if (earlier.name == line.name) {
                reason = "line " + std::to_string(number) + ": field " + quote(line.name) +
                         " is given again (first at line " + std::to_string(earlier.number) + ")";
                return false;
            }
        }
        lines.push_back(line);
        start = end + 1;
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
    std::vector<Line> lines;
    TapeSection tape;
    if (!splitLines(text, version, lines, tape, reason)) return false;
    int32_t messageAge = 0;
    NameList names(version);
    visitFields(calc, messageAge, names);
    Reader reader(lines, version, std::move(names.names));
    visitFields(calc, messageAge, reader);
    if (reader.ok()) reader.checkAllUsed();
    if (!reader.ok()) {
        reason = reader.reason();
        return false;
    }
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
            *tapeReason = "line " + std::to_string(tape.fieldAfter) +
                          ": a field after the tape's section, which comes after the fields";
        } else if (tape.expected) {
            readTape(calc, tape.lines, tape.more, *tapeReason);
        }
    }
    return true;
}

}  // namespace zantor::state
