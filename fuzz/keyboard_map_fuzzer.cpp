// The keyboard map on any PC key: no entry takes Alt; Ctrl always counts; Shift counts for a
// letter and a named key but not for another typed character (the layout took it to type it),
// and a letter's case (Caps Lock) does not; what an entry presses keeps the machine whole.
#include <cstdint>
#include <string>

#include "display/clock.h"
#include "engine/calculator.h"
#include "engine/key_labels.h"
#include "engine/key_names.h"
#include "frontends/common/keyboard_map.h"
#include "fuzz/fuzz_support.h"

namespace zantor {
namespace {

using fuzz::breach;

bool isLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char32_t otherCase(char32_t c) {
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

}  // namespace
}  // namespace zantor

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const zantor::fuzz::SlowestInput timed;
    using namespace zantor;
    fuzz::Reader in{data, size};
    ManualClock clock;
    Calculator calc(clock);
    calc.loadWithoutPictures();
    bool tipsChecked = false;
    while (!in.done()) {
        PcKey key;
        const uint8_t flags = in.next();
        // Mostly ASCII, sometimes any code point (or none past Unicode).
        key.character = flags & 0x80 ? static_cast<char32_t>(in.next16() | in.next() << 16)
                                     : static_cast<char32_t>(in.next() & 0x7F);
        key.named = static_cast<NamedKey>((flags >> 4) % 6);
        if (key.named != NamedKey::None && (flags & 8)) key.character = 0;
        key.shift = flags & 1, key.control = flags & 2, key.alt = flags & 4;

        const KeyboardEntry* entry = findKeyboardEntry(key);
        PcKey noAlt = key;
        noAlt.alt = false;
        if (key.alt && entry != nullptr) breach("an entry takes Alt");
        if (entry != nullptr) {
            if (entry->key.alt) breach("an entry takes Alt");
            if (entry->key.control != key.control) breach("Ctrl does not count");
            if (entry->name == nullptr || entry->name[0] == '\0') breach("an entry without a name");
            if (entry->action == PcAction::Key &&
                (entry->stroke.code < 0 || entry->stroke.code >= kKeyCount)) {
                breach("an entry presses no key");
            }
        }
        const KeyboardEntry* plain = findKeyboardEntry(noAlt);
        PcKey otherShift = noAlt;
        otherShift.shift = !noAlt.shift;
        const KeyboardEntry* shifted = findKeyboardEntry(otherShift);
        if (noAlt.named == NamedKey::None && !isLetter(noAlt.character)) {
            if (plain != shifted) breach("Shift counts for a typed character other than a letter");
        }
        if (noAlt.named == NamedKey::None && isLetter(noAlt.character)) {
            PcKey caps = noAlt;
            caps.character = otherCase(noAlt.character);
            if (findKeyboardEntry(caps) != plain) breach("a letter's case counts");
            if (plain != nullptr && shifted == plain) breach("Shift does not count for a letter");
        }
        // AMORT's long ranges are the machine fuzzer's (it bounds them); not pressed here.
        const bool amort =
            entry != nullptr && entry->stroke.code == key::kFV &&
            (entry->stroke.shift == ShiftState::kOrange ||
             (entry->stroke.shift == ShiftState::kNone && calc.shift == ShiftState::kOrange));
        if (entry != nullptr && entry->action == PcAction::Key && !amort) {
            pressStroke(calc, entry->stroke);
            if (calc.shift != ShiftState::kNone && calc.shift != ShiftState::kOrange &&
                calc.shift != ShiftState::kPurple) {
                breach("a shift state that is none of the three");
            }
        }
        if (flags == 0xFF && !tipsChecked) {
            // The key tips of every key, once an input: they are slow to build.
            tipsChecked = true;
            for (KeyCode code = -1; code <= kKeyCount; ++code) {
                const std::string tip = pcKeysOfKey(code);
                if ((code < 0 || code >= kKeyCount) && !tip.empty()) breach("a tip for no key");
            }
        }
    }
    return 0;
}
