// The page's exports, built natively (stand_in/emscripten.h), called as the page calls them
// and as no page should: points off the face, key texts without their NUL, paste sizes past
// the buffer, any command. Each input starts a fresh machine. The answers stay in their
// ranges: repaint boxes on the face, texts terminated inside their buffers.
#include <emscripten.h>

#include <cstdint>
#include <cstring>

#include "engine/key_labels.h"
#include "frontends/common/outcome.h"
#include "frontends/common/pc_key_lookup.h"
#include "frontends/web/page_contract.h"
#include "frontends/web/pc_keys.h"
#include "fuzz/fuzz_support.h"
#include "pictures/resource_ids.h"

extern "C" {
int zw_start();
const int32_t* zw_repainted();
int zw_repaint_boxes();
int zw_width();
int zw_height();
const uint8_t* zw_pixels();
int zw_press_at(int x, int y);
int zw_release();
int zw_tick();
char* zw_key_code_buffer();
char* zw_key_buffer();
int zw_pc_key(int alt, int control, int shifted);
const char* zw_copy_text();
char* zw_paste_buffer();
int zw_paste(int size);
int zw_run_command(int command);
const char* zw_dialog_texts();
const uint8_t* zw_licence();
int zw_licence_size();
int zw_key_rect(int code, int32_t* out);
const char* zw_key_tip(int x, int y);
const char* zw_key_name(int code);
const char* zw_key_pc_keys(int code);
int zw_key_command(int code);
const char* zw_spoken_display();
const char* zw_state_save();
int zw_state_load(const char* text, int size);
}

namespace {

using zantor::Outcome;
using zantor::fuzz::breach;

constexpr size_t kKeyTextSize = zantor::web::kKeyTextBytes;

// What a call answers: one of the core's outcomes, a repaint with its boxes on the face.
void checkAnswer(int answer) {
    if (answer < static_cast<int>(Outcome::NotOurs) || answer > static_cast<int>(Outcome::Exit)) {
        breach("an answer the page does not know");
    }
    if (answer != static_cast<int>(Outcome::Repaint)) return;
    const int32_t* boxes = zw_repainted();
    if (boxes[0] < 0 || boxes[0] > zw_repaint_boxes()) breach("repaint box count out of range");
    for (int i = 0; i < boxes[0]; ++i) {
        const int32_t* b = &boxes[1 + 4 * i];
        if (b[0] < 0 || b[1] < 0 || b[2] <= 0 || b[3] <= 0 || b[0] + b[2] > zw_width() ||
            b[1] + b[3] > zw_height()) {
            breach("a repaint box off the face");
        }
    }
}

void checkText(const char* text, size_t capacity, const char* what) {
    if (text == nullptr || std::memchr(text, '\0', capacity) == nullptr) breach(what);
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const zantor::fuzz::SlowestInput timed;
    if (!zw_start()) breach("the machine does not start");
    zantor::fuzz::Reader in{data, size};
    FvPresses fv;
    while (!in.done()) {
        const uint8_t event = in.next();
        switch (event % 12) {
            case 0: {
                // Mostly on the face, sometimes anywhere an int reaches.
                auto x = static_cast<int16_t>(in.next16()), y = static_cast<int16_t>(in.next16());
                if (!(event & 0x80)) x %= 320, y %= 570;
                if (fv.mayPressAt(x, y)) checkAnswer(zw_press_at(x, y));
                break;
            }
            case 1:
                checkAnswer(zw_release());
                break;
            case 2:
                zantorStandInNowMs += in.next() * 50.0;
                checkAnswer(zw_tick());
                break;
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
                checkAnswer(zw_pc_key(mods & 1, mods & 2, mods & 4));
                break;
            }
            case 4:
                if (const int command = static_cast<int16_t>(in.next16()); fv.mayRun(command)) {
                    checkAnswer(zw_run_command(command));
                }
                break;
            case 5:
                checkText(zw_copy_text(), 64, "the copy text unterminated");
                break;
            case 6: {
                const int capacity = static_cast<int>(zantor::web::kPasteTextBytes);
                const size_t count = in.next() % 48;
                fill(in, zw_paste_buffer(), count);
                // The size the page passes, or any size at all.
                const int given =
                    event & 0x80 ? static_cast<int16_t>(in.next16()) : static_cast<int>(count);
                const int answer = zw_paste(given);
                if ((given < 0 || given > capacity) && answer != static_cast<int>(Outcome::Nothing))
                    breach("a paste past the buffer");
                checkAnswer(answer);
                break;
            }
            case 7: {
                const auto x = static_cast<int16_t>(in.next16()),
                           y = static_cast<int16_t>(in.next16());
                checkText(zw_key_tip(x, y), 4096, "a key tip unterminated");
                break;
            }
            case 8: {
                int32_t rect[4] = {};
                const int code = static_cast<int8_t>(in.next());
                if (zw_key_rect(code, rect) &&
                    (rect[0] < 0 || rect[1] < 0 || rect[2] > zw_width() || rect[3] > zw_height() ||
                     rect[0] >= rect[2])) {
                    breach("a key rectangle off the face");
                }
                break;
            }
            case 9: {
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
            case 10: {
                // The kept machine, saved and loaded back as the page does, or bytes edited
                // into it: a text loaded saves back the same; one refused leaves a fresh
                // machine.
                static char text[2048];
                const char* saved = zw_state_save();
                size_t length = std::strlen(saved);
                if (length >= sizeof text) breach("a saved machine past the page's room for it");
                std::memcpy(text, saved, length);
                if (event & 0x80 && length > 0) {
                    const size_t at = in.next16() % length;
                    text[at] = static_cast<char>(in.next());
                }
                if (zw_state_load(text, static_cast<int>(length)) == 1) {
                    if (std::strncmp(zw_state_save(), text, length) != 0 ||
                        std::strlen(zw_state_save()) != length) {
                        breach("a loaded machine saves back another text");
                    }
                }
                break;
            }
            default:
                if (zw_licence() == nullptr || zw_licence_size() <= 0) breach("no licence text");
                checkText(zw_dialog_texts(), 4096, "the dialog texts unterminated");
                break;
        }
    }
    return 0;
}
