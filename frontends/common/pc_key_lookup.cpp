/*
 * Turns a PC key event into an accelerator command or a keyboard map entry, keeping nothing
 * between calls. One pass asks the accelerators and goes on to the map only when they give 0. If a
 * whole pass finds nothing, a second may run with the Latin letter in place of the typed
 * character.
 */
#include "frontends/common/pc_key_lookup.h"

#include "frontends/common/accelerators.h"
#include "frontends/common/virtual_keys.h"

namespace zantor {
namespace {

uint16_t acceleratorCommand(const PcKeyEvent& event) {
    if (event.control) return 0;
    for (const Accelerator& entry : kAccelerators) {
        if (entry.alt != event.alt) continue;
        // Character 0 means nothing was typed, so it must not match an entry.
        const bool matches =
            entry.kind == AcceleratorKind::Character
                ? event.character != 0 && event.character == entry.code
                : (!event.shift || isKeypadKey(event.named)) && isVirtualKey(entry.code, event);
        if (matches) return entry.command;
    }
    return 0;
}

const KeyboardEntry* mapEntry(const PcKeyEvent& event) {
    PcKey key;
    key.shift = event.shift;
    key.control = event.control;
    key.alt = event.alt;
    if (event.named != NamedKey::None && !isKeypadKey(event.named)) {
        key.named = event.named;
    } else {
        // A keypad key that typed nothing also ends here, since its character is 0.
        if (event.character < 0x20 || event.character == 0x7F) return nullptr;
        key.character = event.character;
    }
    return findKeyboardEntry(key);
}

PcKeyMeaning lookUpOnce(const PcKeyEvent& event) {
    if (const uint16_t command = acceleratorCommand(event); command != 0) return {command};
    return {0, mapEntry(event)};
}

}  // namespace

PcKeyMeaning lookUpPcKey(const PcKeyEvent& event) {
    const PcKeyMeaning meaning = lookUpOnce(event);
    if (meaning.command != 0 || meaning.entry != nullptr) return meaning;
    // Only non-ASCII characters are retried: U+0444 with latin 'a' is looked up again as 'a',
    // while an unmatched ASCII character stays unmatched.
    if (event.latin == 0 || event.character < 0x80) return meaning;
    PcKeyEvent latin = event;
    latin.character = event.latin;
    return lookUpOnce(latin);
}

}  // namespace zantor
