#include "frontends/win32/focus_ring.h"

namespace zantor {
namespace {

// Face pixels between the key's edge and the ring.
constexpr int kRingGap = 2;

}  // namespace

Rect focusRingArea(const ProgramCore& core, KeyCode code) {
    const Calculator* calculator = core.calculator();
    if (calculator == nullptr || code < 0 || code >= kKeyCount) return {};
    const Rect key = keyRect(calculator->keys, code);
    // The held key is drawn one pixel lower, so the ring reaches one further down.
    return Rect{key.left - kRingGap, key.top - kRingGap, key.right + kRingGap,
                key.bottom + kRingGap + 1};
}

void drawFocusRing(HDC dc, const ProgramCore& core, int scale) {
    const Rect ring = focusRingArea(core, core.focusedKey());
    if (ring.width() <= 0) return;
    // One device pixel thick per face pixel, so it grows with the face.
    for (int i = 0; i < scale; ++i) {
        const RECT line{ring.left * scale + i, ring.top * scale + i, ring.right * scale - i,
                        ring.bottom * scale - i};
        DrawFocusRect(dc, &line);
    }
}

}  // namespace zantor
