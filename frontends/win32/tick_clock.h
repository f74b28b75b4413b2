#pragma once
#include <windows.h>

#include "display/clock.h"

namespace zantor {

// The system's millisecond tick count, which the display's message time-out reads.
class TickClock : public Clock {
  public:
    uint32_t nowMs() const override { return GetTickCount(); }
};

}  // namespace zantor
