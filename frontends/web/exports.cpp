// The functions the page calls. Every one returns at once; what the machine asks of the page
// (a repaint of zw_pixels' boxes, a box, the clipboard, words for a screen reader, a timer)
// comes as the page's host calls (web_machine.cpp) before it returns.
#include <emscripten.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "frontends/common/about_text.inc"
#include "frontends/common/keyboard_map.h"
#include "frontends/common/program_core.h"
#include "frontends/web/page_contract.h"
#include "frontends/web/pc_keys.h"
#include "frontends/web/web_machine.h"
#include "pictures/resource_ids.h"

namespace {

using zantor::web::WebMachine;

WebMachine& machine() {
    return zantor::web::pageMachine();
}

// The page writes KeyboardEvent.code and .key here (zero-terminated) before zw_pc_key.
char keyText[2][zantor::web::kKeyTextBytes];

// The clipboard's text on its way in (UTF-8, its length given).
char pasteText[zantor::web::kPasteTextBytes];

// A text that can be no number: a paste far longer than any.
constexpr std::string_view kNoNumber("\0", 1);

}  // namespace

extern "C" {

// The machine started, its face painted (the page's repaint is called): 0 when the pictures
// are missing.
EMSCRIPTEN_KEEPALIVE int zw_start() {
    return machine().start() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int zw_width() {
    return zantor::kWindowWidth;
}

EMSCRIPTEN_KEEPALIVE int zw_height() {
    return zantor::kWindowHeight;
}

// The face as RGBA rows, top first, zw_width × zw_height, as of the last repaint.
EMSCRIPTEN_KEEPALIVE const uint8_t* zw_pixels() {
    return machine().rgba();
}

// A press at face point (x, y): 1 when it took a key or the close mark, 0 on the body.
EMSCRIPTEN_KEEPALIVE int zw_press_at(int x, int y) {
    return machine().pressAt(x, y) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void zw_release() {
    machine().release();
}

// The mouse moved to (pageX, pageY) in the page, over face point (x, y): the key tip there,
// the PC keys of the key a line a label, UTF-8; empty where there is none to show.
EMSCRIPTEN_KEEPALIVE const char* zw_pointer_moved(double pageX, double pageY, int x, int y) {
    static std::string tip;
    machine().pointerMoved(pageX, pageY);
    tip = machine().keyTip(x, y);
    return tip.c_str();
}

// One of the core's timers fired (the number the page's startTimer was given).
EMSCRIPTEN_KEEPALIVE void zw_timer(int timer) {
    if (timer == static_cast<int>(zantor::ProgramTimer::Display) ||
        timer == static_cast<int>(zantor::ProgramTimer::Save)) {
        machine().timerFired(static_cast<zantor::ProgramTimer>(timer));
    }
}

EMSCRIPTEN_KEEPALIVE char* zw_key_code_buffer() {
    return keyText[0];
}

EMSCRIPTEN_KEEPALIVE char* zw_key_buffer() {
    return keyText[1];
}

// The PC key described in the two buffers, run: 0 when it means nothing here (the browser
// keeps the key), 1 when it is the machine's.
EMSCRIPTEN_KEEPALIVE int zw_pc_key(int alt, int control, int shifted) {
    keyText[0][sizeof keyText[0] - 1] = '\0';
    keyText[1][sizeof keyText[1] - 1] = '\0';
    return machine().runPcKey(zantor::web::pcKeyEventOf(keyText[0], keyText[1], alt != 0,
                                                        control != 0, shifted != 0))
               ? 1
               : 0;
}

EMSCRIPTEN_KEEPALIVE char* zw_paste_buffer() {
    return pasteText;
}

// The clipboard's answer to the page's requestClipboardText: the `size` bytes it wrote to
// zw_paste_buffer, NULs and all, keyed in as a number; a size past the buffer is a text too
// long to be one, and a negative size no text at all.
EMSCRIPTEN_KEEPALIVE void zw_paste(int size) {
    if (size < 0) {
        machine().pasteFailed();
    } else if (static_cast<size_t>(size) > sizeof pasteText) {
        machine().pasteArrived(kNoNumber);
    } else {
        machine().pasteArrived(std::string_view(pasteText, static_cast<size_t>(size)));
    }
}

// Runs a key or menu command.
EMSCRIPTEN_KEEPALIVE void zw_run_command(int command) {
    machine().runCommand(command);
}

// The context menu, an item a line: its command id, its text, the PC key shown beside it
// (empty where it has none) and, for a check item, 1 when checked and 0 when not (empty for
// any other), a tab between them; an empty line for a separator.
EMSCRIPTEN_KEEPALIVE const char* zw_menu() {
    static std::string lines;
    lines.clear();
    for (const zantor::ProgramMenuItem& item : machine().menuItems()) {
        if (item.text != nullptr) {
            lines += std::to_string(item.command) + '\t' + item.text + '\t';
            if (item.pcKey != nullptr) lines += item.pcKey;
            lines += '\t';
            if (item.checkable) lines += item.checked ? '1' : '0';
        }
        lines += '\n';
    }
    return lines.c_str();
}

// The dialogs' texts, UTF-8, one a line: the About box's caption, product, version and build
// lines, the licence viewer's caption, the button, then the About box's centred block (which
// has line breaks of its own).
EMSCRIPTEN_KEEPALIVE const char* zw_dialog_texts() {
    static constexpr char kTexts[] = ZANTOR_ABOUT_CAPTION
        "\n" ZANTOR_ABOUT_PRODUCT "\n" ZANTOR_ABOUT_VERSION
        "\n" ZANTOR_ABOUT_BUILD_LABEL ZANTOR_ABOUT_BUILD_DATE "\n" ZANTOR_LICENCE_CAPTION
        "\n" ZANTOR_DIALOG_OK "\n" ZANTOR_ABOUT_CONTACT;
    return kTexts;
}

// The licence resource's bytes, exactly; zw_licence_size of them.
EMSCRIPTEN_KEEPALIVE const uint8_t* zw_licence() {
    return zantor::embeddedResources().find(IDR_LICENCE, zantor::ResourceKind::Text).data;
}

EMSCRIPTEN_KEEPALIVE int zw_licence_size() {
    return static_cast<int>(
        zantor::embeddedResources().find(IDR_LICENCE, zantor::ResourceKind::Text).size);
}

// The key with `code`'s rectangle (left, top, right, bottom) in face pixels, for whoever needs
// to know where a key is; false for a code that is no key.
EMSCRIPTEN_KEEPALIVE int zw_key_rect(int code, int32_t* out) {
    if (code < 0 || code >= zantor::kKeyCount) return 0;
    static const zantor::KeyTable table = zantor::makeKeyTable();
    const zantor::Rect rect = keyRect(table, code);
    out[0] = rect.left;
    out[1] = rect.top;
    out[2] = rect.right;
    out[3] = rect.bottom;
    return 1;
}

}  // extern "C"
