#pragma once
// The accelerator table writes its keys as Win32 virtual-key codes: which key each code is.
#include <cstdint>

#include "frontends/common/pc_key_event.h"

namespace zantor {

// The named key of a virtual-key code, None for a code that names none. `extended` tells the
// keypad's Enter from the main one, which share a code.
NamedKey namedKeyOfVirtualKey(uint16_t code, bool extended);

// Whether the event is the key of the code. A letter's code ('A' to 'Z') is the letter the
// layout types, in either case, as on the PC.
bool isVirtualKey(uint16_t code, const PcKeyEvent& event);

}  // namespace zantor
