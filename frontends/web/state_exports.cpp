// The machine kept by the page across loads: its state as text, and loaded back.
#include <emscripten.h>

#include <string>

#include "frontends/web/web_machine.h"

extern "C" {

// The machine's state as text, UTF-8; empty while it is off (nothing to keep: ON starts a
// fresh machine).
EMSCRIPTEN_KEEPALIVE const char* zw_state_save() {
    static std::string text;
    text = zantor::web::pageMachine().saveState();
    return text.c_str();
}

// Loads the `size` bytes at `text` into the machine and repaints the whole face (the page's
// repaint is called): 1. A text that is refused leaves a fresh machine: 0.
EMSCRIPTEN_KEEPALIVE int zw_state_load(const char* text, int size) {
    if (text == nullptr || size < 0) return 0;
    std::string reason;
    return zantor::web::pageMachine().loadState(std::string_view(text, static_cast<size_t>(size)),
                                                reason)
               ? 1
               : 0;
}

}  // extern "C"
