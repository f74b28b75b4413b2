#pragma once
// Something that watches every key the machine takes, just before and just after it acts, for
// a record of what was keyed (the tape). The machine calls it from pressKey whatever pressed
// the key (a click, a PC key, a paste, a script); with none set, a key costs one test.
#include "engine/key_labels.h"

namespace zantor {

struct Calculator;

class KeyObserver {
  public:
    virtual void beforeKey(const Calculator& calc, KeyCode code) = 0;
    virtual void afterKey(const Calculator& calc, KeyCode code) = 0;

  protected:
    ~KeyObserver() = default;
};

}  // namespace zantor
