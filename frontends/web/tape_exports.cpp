// The tape and the registers beside the face: the page reads the lines and rows after each
// refreshTape, one at a time, each copied into a buffer of its own that lives as long as the
// module (so reading them costs no allocation), and asks for Copy tape here.
#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/tape_ring.h"
#include "frontends/common/registers_view.h"
#include "frontends/web/web_machine.h"

namespace {

using zantor::web::pageMachine;

char tapeKeys[zantor::kTapeKeysBytes];
char tapeResult[zantor::kTapeResultBytes];
char registerName[sizeof zantor::RegisterRow::name];
char registerValue[sizeof zantor::RegisterRow::value];

// `text` into `out`, cut to fit and always ended with '\0'.
template <size_t N>
const char* copied(std::string_view text, char (&out)[N]) {
    const size_t size = std::min(text.size(), N - 1);
    // (An empty view may have no bytes at all to copy from.)
    if (size > 0) std::memcpy(out, text.data(), size);
    out[size] = '\0';
    return out;
}

const zantor::TapeRing* ring() {
    const zantor::Calculator* calculator = pageMachine().calculator();
    return calculator ? calculator->tape.get() : nullptr;
}

// The row i of the registers, or nullptr.
const zantor::RegisterRow* row(int i) {
    const zantor::RegistersView* view = pageMachine().registers();
    if (!view || i < 0 || static_cast<size_t>(i) >= view->rows().size()) return nullptr;
    return &view->rows()[static_cast<size_t>(i)];
}

std::string_view field(const char* chars, size_t bytes) {
    return std::string_view(chars, strnlen(chars, bytes));
}

}  // namespace

extern "C" {

// The tape's lines, 0 when there is none yet.
EMSCRIPTEN_KEEPALIVE int zw_tape_size() {
    const zantor::TapeRing* tape = ring();
    return tape ? tape->size() : 0;
}

// Counts the tape's changes (a line added, the tape cleared or loaded), wrapping, so the page
// can tell whether the lines it shows are still the tape's.
EMSCRIPTEN_KEEPALIVE int zw_tape_changes() {
    const zantor::TapeRing* tape = ring();
    return tape ? static_cast<int>(tape->changes() & 0x7FFFFFFFu) : 0;
}

// Line i's keys ("360 N") and result ("-599.55"), 0 the oldest, UTF-8; empty for an i out of
// range. Each stays until the next call for the same half.
EMSCRIPTEN_KEEPALIVE const char* zw_tape_keys(int i) {
    const zantor::TapeRing* tape = ring();
    return copied(tape ? tape->keys(i) : std::string_view(), tapeKeys);
}

EMSCRIPTEN_KEEPALIVE const char* zw_tape_result(int i) {
    const zantor::TapeRing* tape = ring();
    return copied(tape ? tape->result(i) : std::string_view(), tapeResult);
}

// The registers' rows as the display would show them ("PV", "100,000.00"), as of the last
// refreshTape; empty for an i out of range.
EMSCRIPTEN_KEEPALIVE int zw_register_count() {
    const zantor::RegistersView* view = pageMachine().registers();
    return view ? static_cast<int>(view->rows().size()) : 0;
}

EMSCRIPTEN_KEEPALIVE const char* zw_register_name(int i) {
    const zantor::RegisterRow* found = row(i);
    return copied(found ? field(found->name, sizeof found->name) : std::string_view(),
                  registerName);
}

EMSCRIPTEN_KEEPALIVE const char* zw_register_value(int i) {
    const zantor::RegisterRow* found = row(i);
    return copied(found ? field(found->value, sizeof found->value) : std::string_view(),
                  registerValue);
}

// Copy tape: every line as "keys<tab>result" and a line end, through the page's
// putOnClipboard. Nothing while the machine is off.
EMSCRIPTEN_KEEPALIVE void zw_copy_tape() {
    pageMachine().copyTape();
}

// Clear tape, as the menu's item does.
EMSCRIPTEN_KEEPALIVE void zw_clear_tape() {
    pageMachine().clearTape();
}

// Shows the tape (1) or hides it (0) as Show the tape does; the page's showTape follows.
EMSCRIPTEN_KEEPALIVE void zw_show_tape(int shown) {
    pageMachine().showTapeView(shown != 0);
}

}  // extern "C"
