#pragma once
// The tape's lines: the last kTapeCapacity lines of what was keyed and what it gave, in a ring
// of fixed-size entries made once, so writing a line never allocates. The ring is the user's
// record, kept with the machine (and saved with it) but never cleared by the machine's keys.
#include <cstdint>
#include <memory>
#include <string_view>

namespace zantor {

inline constexpr int kTapeCapacity = 1000;
// A line as shown, "keys: result", in characters (code points), at most.
inline constexpr int kTapeLineLength = 80;
inline constexpr std::string_view kTapeSeparator = ": ";
// Room for a line of kTapeLineLength characters of up to three bytes each, and its end.
inline constexpr int kTapeKeysBytes = 3 * kTapeLineLength + 4;
inline constexpr int kTapeResultBytes = 72;

struct TapeEntry {
    char keys[kTapeKeysBytes];      // "360 N", "STO 1", "…" and the tail of a long list
    char result[kTapeResultBytes];  // "360.00", "-599.55", "1-12", "no solution"
};

// The characters (code points) of a UTF-8 text; -1 where it is not well formed UTF-8 or holds
// a control character.
int tapeTextLength(std::string_view text);

class TapeRing {
  public:
    TapeRing();
    TapeRing(const TapeRing&) = delete;
    TapeRing& operator=(const TapeRing&) = delete;

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Line i, 0 the oldest.
    const TapeEntry& at(int i) const;
    // Appends a line, the oldest going once the ring is full. False (and nothing written) for
    // a line that is not one the tape holds: an empty part, a text tapeTextLength refuses, a
    // tab, a part too long for its entry or a line longer than kTapeLineLength.
    bool push(std::string_view keys, std::string_view result);
    void clear();
    // Counts every push and clear, so a view can tell the tape changed since it last looked.
    uint64_t changes() const { return changes_; }

  private:
    std::unique_ptr<TapeEntry[]> entries_;
    int first_ = 0;
    int size_ = 0;
    uint64_t changes_ = 0;
};

// Whether keys and result make a line the tape holds (as push checks).
bool isTapeLine(std::string_view keys, std::string_view result);

}  // namespace zantor
