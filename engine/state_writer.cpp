// The writer of the saved state: one "name value" line per field, then the tape's section.
#include <algorithm>

#include "display/display_text.h"
#include "engine/machine_state.h"
#include "engine/state_fields.h"
#include "engine/state_number.h"
#include "engine/state_tape.h"

namespace zantor::state {

char cellCharacter(GlyphCode code) {
    return code == glyph::kCount - 1 ? 'B' : characterOfGlyph(code);
}

int glyphOfCellCharacter(char c) {
    for (int code = 0; code < glyph::kCount; ++code) {
        if (cellCharacter(static_cast<GlyphCode>(code)) == c) return code;
    }
    return -1;
}

namespace {

class Writer {
  public:
    std::string out;

    // The newest version, with every field.
    bool since(int) const { return true; }

    void number(const char* name, double x) {
        start(name);
        appendStateNumber(out, x);
        out += '\n';
    }
    template <size_t N>
    void numbers(const char* name, const std::array<double, N>& xs) {
        start(name);
        for (size_t i = 0; i < N; ++i) {
            if (i > 0) out += ' ';
            appendStateNumber(out, xs[i]);
        }
        out += '\n';
    }
    void integer(const char* name, int32_t x, int32_t, int32_t) {
        start(name);
        out += std::to_string(x);
        out += '\n';
    }
    template <size_t N>
    void integers(const char* name, const std::array<int32_t, N>& xs, int32_t, int32_t) {
        start(name);
        for (size_t i = 0; i < N; ++i) {
            if (i > 0) out += ' ';
            out += std::to_string(xs[i]);
        }
        out += '\n';
    }
    void flag(const char* name, bool x) {
        start(name);
        out += x ? "yes\n" : "no\n";
    }
    template <class E, size_t N>
    void choice(const char* name, const E& x, const std::array<const char*, N>& names) {
        start(name);
        appendName(x, names);
        out += '\n';
    }
    template <class E, size_t L, size_t N>
    void choices(const char* name, const std::array<E, L>& xs,
                 const std::array<const char*, N>& names) {
        start(name);
        for (size_t i = 0; i < L; ++i) {
            if (i > 0) out += ' ';
            appendName(xs[i], names);
        }
        out += '\n';
    }
    template <size_t N>
    void quoted(const char* name, const char (&text)[N]) {
        start(name);
        out += '"';
        out.append(text, std::find(text, text + N, '\0'));
        out += "\"\n";
    }
    void cells(const char* name, const std::array<GlyphCode, kCellCount>& cells,
               const std::array<SeparatorMark, kCellCount>& marks) {
        start(name);
        out += '"';
        for (int i = 0; i < kCellCount; ++i) {
            out += cellCharacter(cells[i]);
            if (marks[i] == kMarkPoint) out += '.';
            if (marks[i] == kMarkComma) out += ',';
        }
        out += "\"\n";
    }

  private:
    void start(const char* name) {
        out += name;
        out += ' ';
    }
    // Every value the machine holds has a name; "?" would be refused on reading.
    template <class E, size_t N>
    void appendName(E x, const std::array<const char*, N>& names) {
        const auto index = static_cast<size_t>(x);
        out += index < N && names[index] != nullptr ? names[index] : "?";
    }
};

}  // namespace

std::string writeFields(const Calculator& calc) {
    const Display& d = *calc.display;
    int32_t messageAge = 0;
    if (d.messageShown) {
        const uint32_t elapsed = calc.clock().nowMs() - d.messageTick;
        messageAge = static_cast<int32_t>(std::min<uint32_t>(elapsed, kMaxMessageAge));
    }
    Writer writer;
    writer.out.reserve(2048 + (calc.tape ? static_cast<size_t>(calc.tape->size()) * 32 : 0));
    writer.out += kStateHeader;
    writer.out += '\n';
    visitFields(calc, messageAge, writer);
    writeTape(calc, writer.out);
    writer.out += "end\n";
    return std::move(writer.out);
}

}  // namespace zantor::state
