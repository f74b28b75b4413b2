#pragma once
// The keyboard focus within the face: on the display, or on one of the forty keys. Tab walks
// from the display into the keys in their reading order and from the last key back to the
// display (Shift+Tab the other way round); the arrow keys move along a row and between rows
// and stop at the face's edges; Space presses the focused key. Every other PC key, a click
// and the screen reader's actions leave the focus where it is: Enter stays = wherever the
// focus is. The focused key wears a ring; on the display nothing is drawn.
#include <cstdint>

#include "engine/key_labels.h"
#include "engine/key_table.h"
#include "frontends/common/pc_key_event.h"
#include "frontends/common/program_host.h"
#include "pictures/bitmap_copy.h"
#include "pictures/canvas.h"
#include "pictures/geometry.h"

namespace zantor {

// What a PC key does to the focus.
struct FocusStep {
    enum class Kind : uint8_t {
        NotOurs,  // the key is no focus key here: it goes on to the keyboard map
        Stays,    // a focus key that has nowhere to go (an arrow at the edge)
        Moved,    // the focus moved from `from` to `to`
        Press,    // Space on a key: press `to`, the focused key
    };
    Kind kind = Kind::NotOurs;
    KeyCode from = kFocusOnDisplay;
    KeyCode to = kFocusOnDisplay;
};

class KeyFocus {
  public:
    KeyFocus();

    KeyCode key() const { return key_; }
    bool onDisplay() const { return key_ == kFocusOnDisplay; }
    // What `event` would do to the focus from where it is now.
    FocusStep peek(const PcKeyEvent& event) const;
    // Reads `event` as a focus key and moves the focus when it says so.
    FocusStep take(const PcKeyEvent& event);
    // Back to the display (a fresh start).
    void reset() { key_ = kFocusOnDisplay; }

    // The area the ring of key `code` covers: the key's own rectangle, so the ring never
    // touches a neighbour, a label or the display. Empty for the display.
    static Rect ringBox(const KeyTable& keys, KeyCode code);
    // Draws the ring around the focused key within `clip`: a white band on the key's edge and
    // a black line inside it, seen on the dark keys and on the coloured shift keys alike.
    void paintRing(Canvas& canvas, const KeyTable& keys, const Rect& clip) const;

  private:
    KeyCode key_ = kFocusOnDisplay;
    // The ring's two colours, as a picture the canvases copy from (white left, black right).
    BitmapCopy ringColours_;
};

}  // namespace zantor
