#pragma once

namespace zantor {

// What the machine needs from its window: the OFF key tells it it is being deactivated,
// then asks it to close.
class WindowHost {
  public:
    virtual ~WindowHost() = default;
    virtual void deactivate() = 0;
    virtual void requestClose() = 0;
};

}  // namespace zantor
