// The functions the page calls. Every one returns at once; the page repaints the canvas
// from zw_pixels when a call says the face changed.
#include <emscripten.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "frontends/common/about_text.inc"
#include "frontends/common/context_menu.h"
#include "frontends/common/keyboard_map.h"
#include "frontends/web/page_contract.h"
#include "frontends/web/pc_keys.h"
#include "frontends/web/web_machine.h"
#include "pictures/resource_ids.h"

namespace {

using zantor::Outcome;
using zantor::web::WebMachine;

WebMachine& machine() {
    return zantor::web::pageMachine();
}

// The page writes KeyboardEvent.code and .key here (zero-terminated) before zw_pc_key.
char keyText[2][zantor::web::kKeyTextBytes];

// The clipboard's text on its way in (UTF-8, its length given), and the number going out.
char pasteText[zantor::web::kPasteTextBytes];
zantor::NumberText copied;
char copiedText[sizeof copied.chars + 1];

// The boxes the last repaint changed: their count, then left, top, width and height of each.
int32_t repainted[1 + 4 * zantor::web::Boxes::kMax];

// What the page acts on: the core's outcomes (outcome.inc), a repaint with its boxes.
int answer(Outcome outcome) {
    if (outcome == Outcome::Repaint) {
        const zantor::web::Boxes& boxes = machine().paint();
        repainted[0] = boxes.count();
        for (int i = 0; i < boxes.count(); ++i) {
            int32_t* out = &repainted[1 + 4 * i];
            out[0] = boxes[i].left;
            out[1] = boxes[i].top;
            out[2] = boxes[i].right - boxes[i].left;
            out[3] = boxes[i].bottom - boxes[i].top;
        }
    }
    return static_cast<int>(outcome);
}

int repaintIf(bool changed) {
    return answer(changed ? Outcome::Repaint : Outcome::Nothing);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int zw_start() {
    if (!machine().start()) return 0;
    answer(Outcome::Repaint);
    return 1;
}

EMSCRIPTEN_KEEPALIVE const int32_t* zw_repainted() {
    return repainted;
}

// How many boxes zw_repainted can hold.
EMSCRIPTEN_KEEPALIVE int zw_repaint_boxes() {
    return zantor::web::Boxes::kMax;
}

EMSCRIPTEN_KEEPALIVE int zw_width() {
    return zantor::kWindowWidth;
}

EMSCRIPTEN_KEEPALIVE int zw_height() {
    return zantor::kWindowHeight;
}

// The face as RGBA rows, top first, zw_width × zw_height, as of the last change.
EMSCRIPTEN_KEEPALIVE const uint8_t* zw_pixels() {
    return machine().rgba();
}

EMSCRIPTEN_KEEPALIVE int zw_press_at(int x, int y) {
    return repaintIf(machine().pressAt(x, y));
}

EMSCRIPTEN_KEEPALIVE int zw_release() {
    return repaintIf(machine().release());
}

EMSCRIPTEN_KEEPALIVE int zw_tick() {
    return repaintIf(machine().tick());
}

EMSCRIPTEN_KEEPALIVE char* zw_key_code_buffer() {
    return keyText[0];
}

EMSCRIPTEN_KEEPALIVE char* zw_key_buffer() {
    return keyText[1];
}

// The PC key described in the two buffers, run: NotOurs when it means nothing here (the
// browser keeps the key), else what the page is to do.
EMSCRIPTEN_KEEPALIVE int zw_pc_key(int alt, int control, int shifted) {
    keyText[0][sizeof keyText[0] - 1] = '\0';
    keyText[1][sizeof keyText[1] - 1] = '\0';
    return answer(machine().runPcKey(
        zantor::web::pcKeyEventOf(keyText[0], keyText[1], alt != 0, control != 0, shifted != 0)));
}

// The displayed number as the clipboard takes it, zero-terminated; empty while off.
EMSCRIPTEN_KEEPALIVE const char* zw_copy_text() {
    copied = machine().copyText();
    const std::string_view text = copied.view();
    text.copy(copiedText, text.size());
    copiedText[text.size()] = '\0';
    return copiedText;
}

EMSCRIPTEN_KEEPALIVE char* zw_paste_buffer() {
    return pasteText;
}

// Keys in the `size` bytes the page wrote to zw_paste_buffer, NULs and all; a text that is
// no number changes nothing and asks for no repaint.
EMSCRIPTEN_KEEPALIVE int zw_paste(int size) {
    if (size < 0 || static_cast<size_t>(size) > sizeof pasteText) return repaintIf(false);
    return repaintIf(machine().paste(std::string_view(pasteText, static_cast<size_t>(size))));
}

// Runs a key or menu command.
EMSCRIPTEN_KEEPALIVE int zw_run_command(int command) {
    return answer(machine().runCommand(command));
}

// The context menu, an item a line: its command id, a tab and its text; an empty line for a
// separator.
EMSCRIPTEN_KEEPALIVE const char* zw_menu() {
    static std::string lines;
    lines.clear();
    for (const zantor::MenuItem& item : zantor::contextMenu()) {
        if (item.text != nullptr) lines += std::to_string(item.command) + '\t' + item.text;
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

// The key tip for the face point (x, y): the PC keys of the key there, a line a label, UTF-8;
// empty where there is no key.
EMSCRIPTEN_KEEPALIVE const char* zw_key_tip(int x, int y) {
    static const zantor::KeyTable table = zantor::makeKeyTable();
    static std::string tip;
    tip = zantor::pcKeysOfKey(zantor::keyAtPoint(table, x, y));
    return tip.c_str();
}

}  // extern "C"
