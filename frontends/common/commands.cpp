/*
 * Turns a menu command, a keyboard-map entry or a PC key into an Outcome for the program. Key
 * presses are carried out on the calculator here and answered with Repaint; the other requests
 * come back without touching it. runPcKey looks the event up and hands its meaning to one of the
 * other two functions.
 */
#include "frontends/common/commands.h"

#include "frontends/common/pc_key_lookup.h"
#include "pictures/resource_ids.h"

namespace zantor {

Outcome runCommand(Calculator& calc, int command) {
    if (command >= IDM_KEY_FIRST && command <= IDM_KEY_LAST) {
        calc.pressCommand(command);
        return Outcome::Repaint;
    }
    switch (command) {
        case IDM_ABOUT:
            return Outcome::About;
        case IDM_LICENCE:
            return Outcome::Licence;
        case IDM_EXIT:
            return Outcome::Exit;
        case IDM_COPY:
            return Outcome::Copy;
        case IDM_PASTE:
            return Outcome::Paste;
        case IDM_TAPE:
            return Outcome::Tape;
        case IDM_CLEAR_TAPE:
            return Outcome::ClearTape;
        default:
            return Outcome::NotOurs;
    }
}

// The switch has no default, so NotOurs is returned only for an action outside its four cases.
Outcome runKeyboardEntry(Calculator& calc, const KeyboardEntry& entry) {
    switch (entry.action) {
        case PcAction::Key:
            pressStroke(calc, entry.stroke);
            return Outcome::Repaint;
        case PcAction::Copy:
            return Outcome::Copy;
        case PcAction::Paste:
            return Outcome::Paste;
        case PcAction::Tape:
            return Outcome::Tape;
    }
    return Outcome::NotOurs;
}

Outcome runPcKey(Calculator& calc, const PcKeyEvent& event) {
    const PcKeyMeaning meaning = lookUpPcKey(event);
    // A command of 0 means none; when a meaning carries both, the command wins.
    if (meaning.command != 0) return runCommand(calc, meaning.command);
    if (meaning.entry != nullptr) return runKeyboardEntry(calc, *meaning.entry);
    return Outcome::NotOurs;
}

}  // namespace zantor
