#pragma once
// What a command, a keyboard-map entry or a PC key does to the calculator, and what it then
// asks of the program: each program only acts on the outcome.
#include "engine/calculator.h"
#include "frontends/common/keyboard_map.h"
#include "frontends/common/outcome.h"
#include "frontends/common/pc_key_event.h"

namespace zantor {

// A command id of the menu or the accelerator table: a key command presses its key (and asks
// for a repaint, changed or not); About, the licence and Exit are the program's to do.
Outcome runCommand(Calculator& calc, int command);

// A label of the keyboard map is pressed as typed keys are; the clipboard's entries are the
// program's to do.
Outcome runKeyboardEntry(Calculator& calc, const KeyboardEntry& entry);

// The PC key looked up (lookUpPcKey) and run; NotOurs when it means nothing.
Outcome runPcKey(Calculator& calc, const PcKeyEvent& event);

}  // namespace zantor
