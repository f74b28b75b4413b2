// What a screen reader needs of the page: each key's name and the display in words. The
// page puts the names on its key buttons and the display in its live region.
#include <emscripten.h>

#include <array>
#include <string>

#include "engine/key_names.h"
#include "frontends/common/clipboard_text.h"
#include "frontends/web/web_machine.h"

namespace {

// The white label of each key; the two shift keys have none.
std::array<std::string, zantor::kKeyCount> keyNames() {
    std::array<std::string, zantor::kKeyCount> names;
    names[zantor::key::kOrange] = "orange shift";
    names[zantor::key::kPurple] = "purple shift";
    for (const zantor::KeyName& entry : zantor::keyNames()) {
        if (entry.aliasOf != nullptr || entry.stroke.shift != zantor::ShiftState::kNone) continue;
        if (entry.stroke.code >= 0 && entry.stroke.code < zantor::kKeyCount)
            names[static_cast<size_t>(entry.stroke.code)] = entry.name;
    }
    return names;
}

}  // namespace

extern "C" {

// The accessible name of the key with `code`, UTF-8; empty for a code that is no key.
EMSCRIPTEN_KEEPALIVE const char* zw_key_name(int code) {
    static const std::array<std::string, zantor::kKeyCount> names = keyNames();
    if (code < 0 || code >= zantor::kKeyCount) return "";
    return names[static_cast<size_t>(code)].c_str();
}

// The display as a screen reader says it, UTF-8; empty while the machine is off.
EMSCRIPTEN_KEEPALIVE const char* zw_spoken_display() {
    static std::string spoken;
    const zantor::web::WebMachine& machine = zantor::web::pageMachine();
    const zantor::Calculator* calculator = machine.calculator();
    spoken.clear();
    if (calculator == nullptr || machine.isOff() || !calculator->display) return "";
    spoken = zantor::copyText(*calculator->display).view();
    return spoken.c_str();
}

}  // extern "C"
