// The functions the page calls. Every one returns at once; the page repaints the canvas
// from zw_pixels when a call says the face changed.
#include <emscripten.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "frontends/common/about_text.inc"
#include "frontends/web/pc_keys.h"
#include "frontends/web/web_machine.h"
#include "pictures/resource_ids.h"

namespace {

using zantor::web::WebMachine;

WebMachine& machine() {
    static WebMachine instance(zantor::embeddedResources());
    return instance;
}

// What a command asks of the page besides a repaint.
enum Action : int {
    kNothing = 0,
    kRepaint = 1,
    kShowAbout = 2,
    kShowLicence = 3,
    kCopy = 4,   // the page puts zw_copy_text on the clipboard
    kPaste = 5,  // the page reads the clipboard into zw_paste_buffer and calls zw_paste
};

// The page writes KeyboardEvent.code and .key here (zero-terminated) before zw_command_for_key.
char keyText[2][64];

// The clipboard's text on its way in (UTF-8, its length given), and the number going out.
char pasteText[1024];
zantor::NumberText copied;
char copiedText[sizeof copied.chars + 1];

// The boxes the last repaint changed: their count, then left, top, width and height of each.
int32_t repainted[1 + 4 * zantor::web::Boxes::kMax];

int repaint() {
    const zantor::web::Boxes& boxes = machine().paint();
    repainted[0] = boxes.count();
    for (int i = 0; i < boxes.count(); ++i) {
        int32_t* out = &repainted[1 + 4 * i];
        out[0] = boxes[i].left;
        out[1] = boxes[i].top;
        out[2] = boxes[i].right - boxes[i].left;
        out[3] = boxes[i].bottom - boxes[i].top;
    }
    return kRepaint;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int zw_start() {
    if (!machine().start()) return 0;
    repaint();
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
    if (!machine().pressAt(x, y)) return kNothing;
    return repaint();
}

EMSCRIPTEN_KEEPALIVE int zw_release() {
    if (!machine().release()) return kNothing;
    return repaint();
}

EMSCRIPTEN_KEEPALIVE int zw_tick() {
    if (!machine().tick()) return kNothing;
    return repaint();
}

EMSCRIPTEN_KEEPALIVE char* zw_key_code_buffer() {
    return keyText[0];
}

EMSCRIPTEN_KEEPALIVE char* zw_key_buffer() {
    return keyText[1];
}

// The command of the PC key described in the two buffers, or 0.
EMSCRIPTEN_KEEPALIVE int zw_command_for_key(int alt, int control, int shifted) {
    keyText[0][sizeof keyText[0] - 1] = '\0';
    keyText[1][sizeof keyText[1] - 1] = '\0';
    return zantor::web::commandForKey(keyText[0], keyText[1], alt != 0, control != 0, shifted != 0);
}

// For a key without a command: -1 when the keyboard map has no entry for it either (the
// browser keeps the key); else what the page is to do: a repaint after a label, or the
// clipboard's copy or paste.
EMSCRIPTEN_KEEPALIVE int zw_map_key(int alt, int control, int shifted) {
    keyText[0][sizeof keyText[0] - 1] = '\0';
    keyText[1][sizeof keyText[1] - 1] = '\0';
    const zantor::KeyboardEntry* entry = zantor::web::keyboardEntryForKey(
        keyText[0], keyText[1], alt != 0, control != 0, shifted != 0);
    if (entry == nullptr) return -1;
    switch (entry->action) {
        case zantor::PcAction::Copy:
            return kCopy;
        case zantor::PcAction::Paste:
            return kPaste;
        case zantor::PcAction::Key:
            break;
    }
    return machine().pressStroke(entry->stroke) ? repaint() : kNothing;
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

EMSCRIPTEN_KEEPALIVE int zw_paste_buffer_size() {
    return sizeof pasteText;
}

// Keys in the `size` bytes the page wrote to zw_paste_buffer, NULs and all; a text that is
// no number changes nothing and asks for no repaint.
EMSCRIPTEN_KEEPALIVE int zw_paste(int size) {
    if (size < 0 || static_cast<size_t>(size) > sizeof pasteText) return kNothing;
    return machine().paste(std::string_view(pasteText, static_cast<size_t>(size))) ? repaint()
                                                                                   : kNothing;
}

// Runs a key or menu command.
EMSCRIPTEN_KEEPALIVE int zw_run_command(int command) {
    if (command >= IDM_KEY_FIRST && command <= IDM_KEY_LAST) {
        if (!machine().pressCommand(command)) return kNothing;
    } else if (command == IDM_ABOUT) {
        return kShowAbout;
    } else if (command == IDM_LICENCE) {
        return kShowLicence;
    } else if (command == IDM_EXIT) {
        if (!machine().switchOff()) return kNothing;
    } else {
        return kNothing;
    }
    return repaint();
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
    if (code < 0 || code > 39) return 0;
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
