// The writer of the saved state: one "name value" line per field, then the tape's section.
#include <algorithm>
#include <cstring>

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

void appendValue(std::string& out, const Field& field, const void* at) {
    switch (field.kind) {
        case FieldKind::kNumber:
            appendStateNumber(out, *static_cast<const double*>(at));
            break;
        case FieldKind::kInteger:
            out += std::to_string(*static_cast<const int32_t*>(at));
            break;
        case FieldKind::kFlag:
            out += *static_cast<const bool*>(at) ? "yes" : "no";
            break;
        case FieldKind::kName: {
            int32_t code = 0;
            std::memcpy(&code, at, sizeof code);
            // Every value the machine holds has a name; "?" would be refused on reading.
            const auto index = static_cast<uint32_t>(code);
            out +=
                index < field.nameCount && field.names[index] != nullptr ? field.names[index] : "?";
            break;
        }
        case FieldKind::kText:
        case FieldKind::kCells:
            break;
    }
}

void appendField(std::string& out, const Field& field, const Calculator& calc,
                 const int32_t& messageAge) {
    out += field.name;
    out += ' ';
    const Display& d = *calc.display;
    if (field.kind == FieldKind::kText) {
        out += '"';
        out.append(d.text, std::find(d.text, d.text + sizeof d.text, '\0'));
        out += '"';
    } else if (field.kind == FieldKind::kCells) {
        out += '"';
        for (int i = 0; i < kCellCount; ++i) {
            out += cellCharacter(d.cells[i]);
            if (d.marks[i] == kMarkPoint) out += '.';
            if (d.marks[i] == kMarkComma) out += ',';
        }
        out += '"';
    } else {
        for (int i = 0; i < field.count; ++i) {
            if (i > 0) out += ' ';
            appendValue(out, field, field.at(calc, messageAge, i));
        }
    }
    out += '\n';
}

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
    for (const Field& field : kFields) appendField(out, field, calc, messageAge);
    writeTape(calc, out);
    out += "end\n";
    return out;
}

}  // namespace zantor::state
