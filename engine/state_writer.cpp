// The writer of the saved state: one "name value" line per field, then the tape's section.
#include <algorithm>

#include "display/display_text.h"
#include "engine/machine_state.h"
#include "engine/state_fields.h"
#include "engine/state_number.h"
#include "engine/state_tape.h"

namespace zantor::state {

// Turns the calculator's state into text, and maps glyph codes to characters and back. writeFields
// puts down the header, passes a Writer to visitFields for the fields, then adds the end line. The
// Writer's methods each append one finished line to the same string, so the order of calls is the
// order of lines.
char cellCharacter(GlyphCode code) {
    return code == glyph::kCount - 1 ? 'B' : characterOfGlyph(code);
}

// Searches cellCharacter itself, so the two directions cannot drift apart. The lowest code wins if
// two share a character; -1 means no glyph has it.
int glyphOfCellCharacter(char c) {
    for (int code = 0; code < glyph::kCount; ++code) {
        if (cellCharacter(static_cast<GlyphCode>(code)) == c) return code;
    }
    return -1;
}

namespace {

// Writes the newest version, with every field; it reads the machine and changes nothing.
class Writer final : public FieldVisitor {
  public:
    explicit Writer(std::string& out) : FieldVisitor(kStateVersion), out_(out) {}

    void onNumber(const char* name, double& x, int i, int count) override {
        start(name, i);
        appendStateNumber(out_, x);
        end(i, count);
    }
    void onInteger(const char* name, int32_t& x, int i, int count, int32_t, int32_t) override {
        start(name, i);
        out_ += std::to_string(x);
        end(i, count);
    }
    void onFlag(const char* name, bool& x) override {
        start(name, 0);
        out_ += x ? "yes\n" : "no\n";
    }
    void onCode(const char* name, int32_t& x, int i, int count, const char* const* names,
                int nameCount) override {
        start(name, i);
        // Every value the machine holds has a name; "?" would be refused on reading.
        out_ += x >= 0 && x < nameCount && names[x] != nullptr ? names[x] : "?";
        end(i, count);
    }
    void onText(const char* name, char (&text)[32]) override {
        start(name, 0);
        out_ += '"';
        size_t length = 0;
        while (length < sizeof text && text[length] != '\0') ++length;
        out_.append(text, length);
        out_ += "\"\n";
    }
    void onCells(const char* name, std::array<GlyphCode, kCellCount>& cells,
                 std::array<SeparatorMark, kCellCount>& marks) override {
        start(name, 0);
        out_ += '"';
        for (int i = 0; i < kCellCount; ++i) {
            out_ += cellCharacter(cells[i]);
            if (marks[i] == kMarkPoint) out_ += '.';
            if (marks[i] == kMarkComma) out_ += ',';
        }
        out_ += "\"\n";
    }

  private:
    // The name before a line's first value, a space before each other.
    void start(const char* name, int i) {
        if (i == 0) out_ += name;
        out_ += ' ';
    }
    void end(int i, int count) {
        if (i + 1 == count) out_ += '\n';
    }

    std::string& out_;
};

}  // namespace

std::string writeFields(const Calculator& calc) {
    const Display& d = *calc.display;
    int32_t messageAge = 0;
    if (d.messageShown) {
        const uint32_t elapsed = calc.clock().nowMs() - d.messageTick;
        messageAge = static_cast<int32_t>(std::min<uint32_t>(elapsed, kMaxMessageAge));
    }
    std::string out;
    out.reserve(2048 + (calc.tape ? static_cast<size_t>(calc.tape->size()) * 32 : 0));
    out += kStateHeader;
    out += '\n';
    Writer writer(out);
    // The walk takes a machine it may change; the writer changes nothing in it.
    visitFields(const_cast<Calculator&>(calc), messageAge, writer);
    writeTape(calc, out);
    out += "end\n";
    return out;
}

}  // namespace zantor::state
