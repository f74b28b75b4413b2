// What a screen reader needs of the page: each key's name, the keys' reading order, and the
// display in words. The page puts the names on its key buttons in that order and the display
// in its live region.
#include <emscripten.h>

#include <cstdint>
#include <string>

#include "frontends/common/key_accessible_names.h"
#include "frontends/web/web_machine.h"
#include "pictures/resource_ids.h"

extern "C" {

// The accessible name of the key with `code` ("PMT, orange P/YR"), UTF-8; empty for a code
// that is no key.
EMSCRIPTEN_KEEPALIVE const char* zw_key_name(int code) {
    static std::string name;
    name = zantor::keyAccessibleName(code);
    return name.c_str();
}

// The command (for zw_run_command) that presses the key with `code`, as its button does; 0
// for a code that is no key.
EMSCRIPTEN_KEEPALIVE int zw_key_command(int code) {
    return code >= 0 && code <= IDM_KEY_LAST - IDM_KEY_FIRST ? IDM_KEY_FIRST + code : 0;
}

// The PC keys that press the key's labels, UTF-8, for the button's description.
EMSCRIPTEN_KEEPALIVE const char* zw_key_pc_keys(int code) {
    static std::string keys;
    keys = zantor::keyPcKeysText(code);
    return keys.c_str();
}

// The key at `place` 0..39 of the reading order (the face's rows from the top, each from the
// left: the order of the key buttons and of the arrow keys' moves), or -1.
EMSCRIPTEN_KEEPALIVE int zw_key_in_reading_order(int place) {
    return zantor::keyInReadingOrder(place);
}

// The display as a screen reader says it ("Display is minus 599.55"), as last announced,
// UTF-8; empty before the machine started.
EMSCRIPTEN_KEEPALIVE const char* zw_spoken_display() {
    return zantor::web::pageMachine().spokenDisplay().c_str();
}

}  // extern "C"
