/*
 * Tells where keys lie on the face: the centre of one named key, or the whole table as JSON. Both
 * answers come from a key table made for the call, and nothing is kept between calls. For the
 * JSON, the labels are first gathered from the name list into a grid by key code and shift, so
 * that each key's line is put together from one row.
 */
#include "frontends/headless/key_places.h"

#include <array>
#include <cstdio>
#include <vector>

#include "engine/key_names.h"
#include "frontends/headless/one_key.h"

namespace zantor::keys_tool {
namespace {

// The labels written on each key, by shift: none, orange, purple.
using KeyLabels = std::array<std::array<const char*, 3>, kKeyCount>;

KeyLabels keyLabels() {
    KeyLabels labels{};
    for (const KeyName& entry : keyNames()) {
        if (entry.aliasOf != nullptr) continue;
        // The shift states count none, orange, purple from 0, as the columns here do.
        const int shift = static_cast<int>(entry.stroke.shift);
        // Both values index the arrays directly, hence the range check. Code 17 with purple fills
        // labels[17][2]; a place that no name fills stays null, and a later name for the same
        // place replaces an earlier one.
        if (shift >= 0 && shift < 3 && entry.stroke.code >= 0 && entry.stroke.code < kKeyCount) {
            labels[static_cast<size_t>(entry.stroke.code)][static_cast<size_t>(shift)] = entry.name;
        }
    }
    return labels;
}

void appendQuoted(std::string& out, const char* text) {
    out += '"';
    for (const char* p = text; *p != 0; ++p) {
        if (*p == '"' || *p == '\\') out += '\\';
        out += *p;
    }
    out += '"';
}

}  // namespace

std::optional<Point> keyCentreOf(std::string_view name) {
    std::vector<ScriptStep> steps;
    if (!parseOneKey(name, steps)) return std::nullopt;
    // A shifted label presses its shift key first, so the last step is the key it is written on.
    return keyCentre(makeKeyTable(), steps.back().code);
}

std::string keyTableJson() {
    const KeyTable table = makeKeyTable();
    const KeyLabels labels = keyLabels();
    static constexpr const char* kShiftField[3] = {"label", "orange", "purple"};
    std::string out = "[\n";
    for (KeyCode code = 0; code < kKeyCount; ++code) {
        const auto& names = labels[static_cast<size_t>(code)];
        out += "{\"code\":" + std::to_string(code);
        for (size_t shift = 0; shift < 3; ++shift) {
            if (names[shift] == nullptr) continue;
            // The code field is already written, so each later field can begin with a comma.
            out += ",\"";
            out += kShiftField[shift];
            out += "\":";
            appendQuoted(out, names[shift]);
        }
        const Rect rect = keyRect(table, code);
        const Point centre = keyCentre(rect);
        // 65 fixed characters, six ints of at most 11 each and the closing zero make 132, within
        // the 160.
        char place[160];
        std::snprintf(place, sizeof place,
                      ",\"rect\":{\"left\":%d,\"top\":%d,\"right\":%d,\"bottom\":%d},"
                      "\"centre\":{\"x\":%d,\"y\":%d}}",
                      rect.left, rect.top, rect.right, rect.bottom, centre.x, centre.y);
        out += place;
        out += code + 1 < kKeyCount ? ",\n" : "\n";
    }
    out += "]\n";
    return out;
}

}  // namespace zantor::keys_tool
