// The machine kept by the page across loads: its state as text, and loaded back.
#include <emscripten.h>

#include <string>

#include "engine/machine_state.h"
#include "frontends/web/web_machine.h"

extern "C" {

// The machine's state as text, UTF-8; empty while it is off (nothing to keep: ON starts a
// fresh machine).
EMSCRIPTEN_KEEPALIVE const char* zw_state_save() {
    static std::string text;
    text = zantor::web::pageMachine().saveState();
    return text.c_str();
}

// The longest text zw_state_load reads, in bytes: the page refuses a longer one itself,
// before copying it into the module.
EMSCRIPTEN_KEEPALIVE int zw_state_limit() {
    return static_cast<int>(zantor::kLongestStateText);
}

// Loads the `size` bytes at `text` into the machine and repaints the whole face (the page's
// repaint is called). Empty when it loaded; for a text that is refused, the reason, and the
// machine is fresh.
EMSCRIPTEN_KEEPALIVE const char* zw_state_load(const char* text, int size) {
    static std::string reason;
    reason.clear();
    if (text == nullptr || size < 0) {
        reason = "no text";
    } else if (zantor::web::pageMachine().loadState(
                   std::string_view(text, static_cast<size_t>(size)), reason)) {
        // The machine loaded: a tape's section that was dropped is no refusal of the text.
        reason.clear();
    } else if (reason.empty()) {
        reason = "not loaded";
    }
    return reason.c_str();
}

}  // extern "C"
