// The reader of the saved state. It takes nothing on trust: the header and its version, every
// field present once and no other, each value of its kind and range, the fields consistent with
// each other, and the end line last, so a text cut off anywhere is refused.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/machine_state.h"
#include "engine/state_fields.h"
#include "engine/state_number.h"
#include "finance/statistics.h"

namespace zantor::state {
namespace {

// Far beyond any text the writer makes; a longer one is not read at all.
constexpr size_t kMaxTextLength = 1 << 16;
// Some three times the fields there are, so that a text of many short lines is refused before
// its lines are compared with each other.
constexpr size_t kMaxLines = 256;
constexpr std::string_view kHeaderName = "pc-zantor-state";

struct Line {
    std::string_view name;
    std::string_view value;
    int number = 0;  // 1-based, for the reason
    bool used = false;
};

std::string quote(std::string_view text) {
    constexpr size_t kShown = 40;
    std::string out = "\"";
    for (char c : text.substr(0, kShown)) {
        // A reason is one printable line whatever the text held.
        out += c >= ' ' && c <= '~' ? c : '?';
    }
    if (text.size() > kShown) out += "...";
    return out + "\"";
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

class Reader {
  public:
    explicit Reader(std::vector<Line>& lines) : lines_(lines) {}

    bool ok() const { return reason_.empty(); }
    const std::string& reason() const { return reason_; }
    void fail(const Line* line, const std::string& what) {
        if (!ok()) return;
        reason_ = line != nullptr ? "line " + std::to_string(line->number) + " (" +
                                        std::string(line->name) + "): " + what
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
        for (const Line& line : lines_) {
            if (!line.used) return fail(&line, "no such field in a machine state");
        }
    }

  private:
    // The field's line, or null (with the reason) when it is missing or a fault came before.
    const Line* find(const char* name) {
        if (!ok()) return nullptr;
        for (Line& line : lines_) {
            if (line.name == name) {
                line.used = true;
                return &line;
            }
        }
        fail(nullptr, std::string("field ") + name + " is missing");
        return nullptr;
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
            return fail(line, std::string(text) + " is outside " + std::to_string(lo) + " to " +
                                  std::to_string(hi));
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
    std::vector<std::string_view> words_;
    std::string reason_;
};

// Splits the text into its field lines between the header and the end line.
bool splitLines(std::string_view text, std::vector<Line>& lines, std::string& reason) {
    if (text.size() > kMaxTextLength) {
        reason = "too long for a machine state";
        return false;
    }
    const size_t headerEnd = text.find('\n');
    const std::string_view header = text.substr(0, headerEnd);
    if (header != kStateHeader) {
        if (header.substr(0, kHeaderName.size() + 1) == std::string(kHeaderName) + " ") {
            reason = "version " + quote(header.substr(kHeaderName.size() + 1)) +
                     " of the machine state is not known; this program reads " +
                     std::string(kStateHeader.substr(kHeaderName.size() + 1));
        } else {
            reason = "not a PC Zantor machine state: the first line is not \"" +
                     std::string(kStateHeader) + "\"";
        }
        return false;
    }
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

// What the keys never leave behind, and some of which the keys would read out of range.
void checkConsistent(const Calculator& calc, Reader& reader) {
    if (!reader.ok()) return;
    for (int i = calc.level + 1; i < kLevelCount; ++i) {
        if (calc.pendingOp[i] != PendingOp::kNone) {
            return reader.fail(nullptr, "an operation waits at level " + std::to_string(i) +
                                            ", above the current level " +
                                            std::to_string(calc.level));
        }
    }
    // Every solver divides by it, and the P/YR key takes nothing else.
    const double periods = calc.finance.periodsPerYear;
    if (!(periods >= 1) || std::isinf(periods) || periods != std::floor(periods)) {
        return reader.fail(nullptr, "periodsPerYear is not a whole number of at least 1");
    }
    // The deviation sums follow from the others; a negative count would make them nonsense.
    if (!statSumsConsistent(calc.stats)) {
        return reader.fail(nullptr,
                           "the statistics sums are not ones the points could leave (a count "
                           "below 0 or not whole, or deviations that do not follow the sums)");
    }
    const Display& d = *calc.display;
    if (std::count(d.marks.begin(), d.marks.end(), d.decimalMark) > 1) {
        return reader.fail(nullptr, "display.cells shows more than one decimal mark");
    }
    if (!d.entering && (d.entryLength != 0 || d.pointPosition != 0 || d.exponentPosition != 0 ||
                        d.exponentNegative)) {
        return reader.fail(nullptr, "the display's entry fields are set with no entry in progress");
    }
    if (d.pointPosition > d.entryLength || d.exponentPosition > d.entryLength) {
        return reader.fail(nullptr, "a point or exponent lies beyond the entry's end");
    }
    if (d.exponentNegative && d.exponentPosition == 0) {
        return reader.fail(nullptr, "a negative exponent with no exponent keyed");
    }
}

}  // namespace

bool readFields(Calculator& calc, std::string_view text, std::string& reason) {
    std::vector<Line> lines;
    if (!splitLines(text, lines, reason)) return false;
    Reader reader(lines);
    int32_t messageAge = 0;
    visitFields(calc, messageAge, reader);
    if (reader.ok()) reader.checkAllUsed();
    Display& d = *calc.display;
    if (reader.ok() && !d.messageShown && messageAge != 0) {
        reader.fail(nullptr, "display.messageAge is set with no message shown");
    }
    checkConsistent(calc, reader);
    if (!reader.ok()) {
        reason = reader.reason();
        return false;
    }
    d.groupMark = d.decimalMark == kMarkPoint ? kMarkComma : kMarkPoint;
    d.nameMessageFromCells();
    d.messageTick = calc.clock().nowMs() - static_cast<uint32_t>(messageAge);
    return true;
}

}  // namespace zantor::state
