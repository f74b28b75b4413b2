#pragma once
// Something that watches every key the machine takes, for a record of what was keyed (the
// tape). The machine calls it from pressKey once the key has acted, whatever pressed it (a
// click, a PC key, a paste, a script), with what the key found; with none set, a key costs
// one test.
#include "display/display.h"
#include "engine/key_labels.h"
#include "engine/types.h"

namespace zantor {

struct Calculator;

// The machine as a key found it, in the little that tells what the key did.
struct KeyFound {
    ShiftState shift = ShiftState::kNone;
    PrefixMode prefix = PrefixMode::kNone;
    bool on = false;
    bool entering = false;  // a number was being keyed
    ErrorCode error = ErrorCode::kNone;
};

class KeyObserver {
  public:
    virtual void keyPressed(const Calculator& calc, KeyCode code, const KeyFound& found) = 0;

  protected:
    ~KeyObserver() = default;
};

}  // namespace zantor
