#pragma once
// PC keys that wait while the clipboard is read for a paste: they are run after it, in the
// order they came. A fixed ring, so waiting allocates nothing; a key that finds it full is
// dropped (64 keys typed within one clipboard answer).
#include <array>
#include <cstddef>

#include "frontends/common/pc_key_event.h"

namespace zantor {

class WaitingKeys {
  public:
    static constexpr size_t kCapacity = 64;

    bool empty() const { return count_ == 0; }
    size_t size() const { return count_; }
    // False when full: the key is dropped.
    bool push(const PcKeyEvent& key) {
        if (count_ == kCapacity) return false;
        keys_[(first_ + count_) % kCapacity] = key;
        ++count_;
        return true;
    }
    // The oldest key, taken out; false when none waits.
    bool pop(PcKeyEvent& key) {
        if (count_ == 0) return false;
        key = keys_[first_];
        first_ = (first_ + 1) % kCapacity;
        --count_;
        return true;
    }
    void clear() { first_ = count_ = 0; }

  private:
    std::array<PcKeyEvent, kCapacity> keys_{};
    size_t first_ = 0;
    size_t count_ = 0;
};

}  // namespace zantor
