#pragma once
// Key presses that wait while the clipboard is read for a paste: they are pressed after it,
// in the order they came. A fixed ring, so waiting allocates nothing; a key that finds it full
// is dropped (64 keys typed within one clipboard answer).
#include <gdk/gdk.h>

#include <array>
#include <cstddef>

namespace zantor::gtk {

struct WaitingKey {
    guint keyval = 0;
    GdkModifierType state = static_cast<GdkModifierType>(0);
    guint16 hardwareKeycode = 0;
};

class WaitingKeys {
  public:
    static constexpr size_t kCapacity = 64;

    bool empty() const { return count_ == 0; }
    // False when full: the key is dropped.
    bool push(const WaitingKey& key) {
        if (count_ == kCapacity) return false;
        keys_[(first_ + count_) % kCapacity] = key;
        ++count_;
        return true;
    }
    // The oldest key, taken out; false when none waits.
    bool pop(WaitingKey& key) {
        if (count_ == 0) return false;
        key = keys_[first_];
        first_ = (first_ + 1) % kCapacity;
        --count_;
        return true;
    }

  private:
    std::array<WaitingKey, kCapacity> keys_{};
    size_t first_ = 0;
    size_t count_ = 0;
};

}  // namespace zantor::gtk
