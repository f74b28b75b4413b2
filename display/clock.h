#pragma once
#include <cstdint>

namespace zantor {

// The millisecond tick count. The shells give the system's; tests and the headless
// driver give a virtual one they advance themselves.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual uint32_t nowMs() const = 0;
};

// A clock that only moves when told to.
class ManualClock : public Clock {
  public:
    uint32_t nowMs() const override { return now_; }
    void set(uint32_t ms) { now_ = ms; }
    void advance(uint32_t ms) { now_ += ms; }

  private:
    uint32_t now_ = 0;
};

}  // namespace zantor
