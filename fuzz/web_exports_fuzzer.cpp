// The page's exports, built natively (stand_in/emscripten.h), called as the page calls them
// and as no page should: points off the face, key texts without their NUL, paste sizes past
// the buffer, any command, any tape line or register row. Each input starts a fresh machine.
// The answers stay in their ranges: repaint boxes on the face, timers the page knows, texts
// terminated inside their buffers, the tape within its ring. The page's host calls are
// defined here: each records what it was given and checks it.
#include <emscripten.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/key_labels.h"
#include "engine/machine_state.h"
#include "engine/tape_ring.h"
#include "frontends/common/drawn_bounds.h"
#include "frontends/common/outcome.h"
#include "frontends/common/pc_key_lookup.h"
#include "frontends/common/program_host.h"
#include "frontends/common/registers_view.h"
#include "frontends/web/page_contract.h"
#include "frontends/web/pc_keys.h"
#include "fuzz/fuzz_support.h"
#include "pictures/resource_ids.h"

extern "C" {
int zw_start();
int zw_width();
int zw_height();
const uint8_t* zw_pixels();
int zw_press_at(int x, int y);
void zw_release();
const char* zw_pointer_moved(double pageX, double pageY, int x, int y);
void zw_timer(int timer);
char* zw_key_code_buffer();
char* zw_key_buffer();
int zw_pc_key(int alt, int control, int shifted);
void zw_run_command(int command);
const char* zw_menu();
char* zw_paste_buffer();
void zw_paste(int size);
const char* zw_dialog_texts();
const uint8_t* zw_licence();
int zw_licence_size();
int zw_key_rect(int code, int32_t* out);
const char* zw_key_name(int code);
const char* zw_key_pc_keys(int code);
int zw_key_command(int code);
int zw_key_in_reading_order(int place);
const char* zw_spoken_display();
const char* zw_state_save();
const char* zw_state_load(const char* text, int size);
int zw_state_limit();
int zw_tape_size();
int zw_tape_changes();
const char* zw_tape_keys(int i);
const char* zw_tape_result(int i);
int zw_register_count();
const char* zw_register_name(int i);
const char* zw_register_value(int i);
void zw_copy_tape();
void zw_clear_tape();
void zw_show_tape(int shown);
}

namespace {

using zantor::fuzz::breach;

constexpr size_t kKeyTextSize = zantor::web::kKeyTextBytes;

void checkText(const char* text, size_t capacity, const char* what) {
    if (text == nullptr || std::memchr(text, '\0', capacity) == nullptr) breach(what);
}

// What the page was asked, as a page keeps it: the timers running, a clipboard read
// waiting for its answer, whether the tape shows.
struct PageSide {
    bool timerRuns[2] = {};
    bool clipboardAsked = false;
    bool tapeShown = false;
    int repaints = 0;
};
PageSide pageSide;

void checkHostText(const char* text, int size, const char* what) {
    if (size < 0 || (size > 0 && text == nullptr)) breach(what);
}

int timerIndex(int timer) {
    if (timer == static_cast<int>(zantor::ProgramTimer::Display)) return 0;
    if (timer == static_cast<int>(zantor::ProgramTimer::Save)) return 1;
    breach("a timer the page does not know");
}

// The tape and the registers as the page reads them after refreshTape.
void checkTape() {
    const int size = zw_tape_size();
    if (size < 0 || size > zantor::kTapeCapacity) breach("a tape size past the ring");
    for (const int i : {0, size - 1, size}) {
        const char* keys = zw_tape_keys(i);
        const char* result = zw_tape_result(i);
        checkText(keys, zantor::kTapeKeysBytes, "a tape line's keys unterminated");
        checkText(result, zantor::kTapeResultBytes, "a tape line's result unterminated");
        const bool line = i >= 0 && i < size;
        if (line != (keys[0] != '\0') || line != (result[0] != '\0'))
            breach("a tape line empty, or one past the tape not");
    }
    const int rows = zw_register_count();
    if (rows < 0 || rows > zantor::kRegisterRowCapacity) breach("a register count past the view");
    for (const int i : {0, rows - 1, rows}) {
        checkText(zw_register_name(i), sizeof zantor::RegisterRow::name,
                  "a register's name unterminated");
        checkText(zw_register_value(i), sizeof zantor::RegisterRow::value,
                  "a register's value unterminated");
    }
}

// The FV key, which is also AMORT: its long ranges are the machine fuzzer's, which bounds
// them to two an input. The page's machine keeps its shift to itself, so here every FV press
// counts, and two are allowed an input.
class FvPresses {
  public:
    bool mayPress() { return left_-- > 0; }
    bool mayPressAt(int x, int y) {
        int32_t r[4] = {};
        zw_key_rect(zantor::key::kFV, r);
        return !(x >= r[0] && x < r[2] && y >= r[1] && y < r[3]) || mayPress();
    }
    bool mayRun(int command) { return command != IDM_KEY_FIRST + zantor::key::kFV || mayPress(); }

  private:
    int left_ = 2;
};

void fill(zantor::fuzz::Reader& in, char* buffer, size_t count) {
    for (size_t i = 0; i < count; ++i) buffer[i] = static_cast<char>(in.next());
}

void checkPress(int answer) {
    if (answer != 0 && answer != 1) breach("a press answered neither 0 nor 1");
}

}  // namespace

// --- The page's host (page_contract.inc's ZANTOR_WEB_HOST), as web_machine.cpp calls it.
extern "C" {

void zw_host_repaint(const int32_t* boxes) {
    ++pageSide.repaints;
    if (boxes == nullptr || boxes[0] < 0 || boxes[0] > zantor::Boxes::kMax)
        breach("repaint box count out of range");
    for (int i = 0; i < boxes[0]; ++i) {
        const int32_t* b = &boxes[1 + 4 * i];
        if (b[0] < 0 || b[1] < 0 || b[2] <= 0 || b[3] <= 0 || b[0] + b[2] > zw_width() ||
            b[1] + b[3] > zw_height()) {
            breach("a repaint box off the face");
        }
    }
}

void zw_host_show_about() {}

void zw_host_show_licence() {}

void zw_host_show_message(const char* title, int titleSize, const char* text, int textSize) {
    checkHostText(title, titleSize, "a box's title without its bytes");
    checkHostText(text, textSize, "a box's text without its bytes");
}

void zw_host_report_problem(const char* line, int size) {
    checkHostText(line, size, "a problem's line without its bytes");
}

void zw_host_put_on_clipboard(const char* text, int size) {
    checkHostText(text, size, "a clipboard text without its bytes");
}

void zw_host_request_clipboard_text() {
    pageSide.clipboardAsked = true;
}

void zw_host_announce(const char* text, int size) {
    checkHostText(text, size, "words without their bytes");
}

void zw_host_start_timer(int timer, int periodMs) {
    if (periodMs <= 0) breach("a timer without a period");
    pageSide.timerRuns[timerIndex(timer)] = true;
}

void zw_host_stop_timer(int timer) {
    pageSide.timerRuns[timerIndex(timer)] = false;
}

void zw_host_menu_changed() {
    checkText(zw_menu(), 4096, "the menu unterminated");
}

void zw_host_show_tape(int shown) {
    if (shown != 0 && shown != 1) breach("the tape neither shown nor hidden");
    pageSide.tapeShown = shown == 1;
}

void zw_host_refresh_tape() {
    if (!pageSide.tapeShown) breach("a refresh of a tape that does not show");
    checkTape();
}

}  // extern "C"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const zantor::fuzz::SlowestInput timed;
    pageSide = PageSide{};
    if (!zw_start()) breach("the machine does not start");
    if (pageSide.repaints == 0) breach("a start that paints nothing");
    zantor::fuzz::Reader in{data, size};
    FvPresses fv;
    static std::string text;
    while (!in.done()) {
        const uint8_t event = in.next();
        switch (event % 14) {
            case 0: {
                // Mostly on the face, sometimes anywhere an int reaches.
                auto x = static_cast<int16_t>(in.next16()), y = static_cast<int16_t>(in.next16());
                if (!(event & 0x80)) x %= 320, y %= 570;
                if (fv.mayPressAt(x, y)) checkPress(zw_press_at(x, y));
                break;
            }
            case 1:
                zw_release();
                break;
            case 2: {
                // A timer the page runs fires after a while, or any number at all.
                zantorStandInNowMs += in.next() * 50.0;
                const uint8_t which = in.next();
                zw_timer(event & 0x80 ? static_cast<int8_t>(which) : which % 2);
                break;
            }
            case 3: {
                // A key's code and key texts, of any length up to the buffers and unterminated.
                fill(in, zw_key_code_buffer(), in.next() % (kKeyTextSize + 1));
                fill(in, zw_key_buffer(), in.next() % (kKeyTextSize + 1));
                const uint8_t mods = in.next();
                // Ended inside their buffers as zw_pc_key ends them, to be read here first.
                zw_key_code_buffer()[kKeyTextSize - 1] = '\0';
                zw_key_buffer()[kKeyTextSize - 1] = '\0';
                const zantor::PcKeyMeaning meaning = zantor::lookUpPcKey(zantor::web::pcKeyEventOf(
                    zw_key_code_buffer(), zw_key_buffer(), mods & 1, mods & 2, mods & 4));
                const bool pressesFV =
                    meaning.command == IDM_KEY_FIRST + zantor::key::kFV ||
                    (meaning.entry != nullptr && meaning.entry->action == zantor::PcAction::Key &&
                     meaning.entry->stroke.code == zantor::key::kFV);
                if (pressesFV && !fv.mayPress()) break;
                checkPress(zw_pc_key(mods & 1, mods & 2, mods & 4));
                break;
            }
            case 4:
                if (const int command = static_cast<int16_t>(in.next16()); fv.mayRun(command)) {
                    zw_run_command(command);
                }
                break;
            case 5: {
                const double x = static_cast<int16_t>(in.next16()),
                             y = static_cast<int16_t>(in.next16());
                checkText(zw_pointer_moved(x, y, static_cast<int>(x), static_cast<int>(y)), 4096,
                          "a key tip unterminated");
                break;
            }
            case 6: {
                // The clipboard's answer: the size the page passes, or any size at all, asked
                // for or not.
                const size_t count = in.next() % 48;
                fill(in, zw_paste_buffer(), count);
                const int given =
                    event & 0x80 ? static_cast<int16_t>(in.next16()) : static_cast<int>(count);
                pageSide.clipboardAsked = false;
                zw_paste(given);
                break;
            }
            case 7: {
                int32_t rect[4] = {};
                const int code = static_cast<int8_t>(in.next());
                if (zw_key_rect(code, rect) &&
                    (rect[0] < 0 || rect[1] < 0 || rect[2] > zw_width() || rect[3] > zw_height() ||
                     rect[0] >= rect[2])) {
                    breach("a key rectangle off the face");
                }
                const int key = zw_key_in_reading_order(code);
                if (key < -1 || key >= zantor::kKeyCount ||
                    ((code < 0 || code >= zantor::kKeyCount) && key != -1))
                    breach("a reading order past the keys");
                break;
            }
            case 8: {
                // A screen reader's texts for any code, and the display in words.
                const int code = static_cast<int8_t>(in.next());
                checkText(zw_key_name(code), 4096, "a key name unterminated");
                checkText(zw_key_pc_keys(code), 4096, "a key's PC keys unterminated");
                const int command = zw_key_command(code);
                if (command != 0 && (command < IDM_KEY_FIRST || command > IDM_KEY_LAST)) {
                    breach("a key command that is no key");
                }
                checkText(zw_spoken_display(), 4096, "the spoken display unterminated");
                break;
            }
            case 9: {
                // The kept machine, saved and loaded back as the page does, or bytes edited
                // into it: an unedited text loads and saves back the same; any other loads or
                // is refused with a reason, and the machine saves either way.
                text = zw_state_save();
                if (text.size() > static_cast<size_t>(zw_state_limit()))
                    breach("a saved machine past the page's limit");
                const bool edited = event & 0x80 && !text.empty();
                if (edited) text[in.next16() % text.size()] = static_cast<char>(in.next());
                const char* reason = zw_state_load(text.data(), static_cast<int>(text.size()));
                checkText(reason, 4096, "a load's reason unterminated");
                if (!edited && !text.empty() && (reason[0] != '\0' || zw_state_save() != text))
                    breach("a saved machine does not load back the same");
                checkText(zw_state_save(), zantor::kLongestStateText + 1,
                          "a saved machine unterminated");
                break;
            }
            case 10: {
                // Any line of the tape and row of the registers, in range or not.
                const int i = static_cast<int16_t>(in.next16());
                checkText(zw_tape_keys(i), zantor::kTapeKeysBytes,
                          "a tape line's keys unterminated");
                checkText(zw_tape_result(i), zantor::kTapeResultBytes,
                          "a tape line's result unterminated");
                checkText(zw_register_name(i), sizeof zantor::RegisterRow::name,
                          "a register's name unterminated");
                checkText(zw_register_value(i), sizeof zantor::RegisterRow::value,
                          "a register's value unterminated");
                checkTape();
                break;
            }
            case 11: {
                // The tape's buttons and the Tape button.
                const uint8_t which = in.next() % 4;
                if (which == 0) zw_copy_tape();
                if (which == 1) {
                    zw_clear_tape();
                    if (zw_tape_size() != 0) breach("Clear tape left lines");
                }
                if (which >= 2) {
                    zw_show_tape(which == 3 ? 1 : 0);
                }
                break;
            }
            case 12:
                checkText(zw_menu(), 4096, "the menu unterminated");
                break;
            default:
                if (zw_licence() == nullptr || zw_licence_size() <= 0) breach("no licence text");
                checkText(zw_dialog_texts(), 4096, "the dialog texts unterminated");
                break;
        }
    }
    return 0;
}
