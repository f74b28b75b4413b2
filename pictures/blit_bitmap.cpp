/*
 * Draws part of a bitmap on a canvas, selecting the palette first and restoring it only if
 * selectPalette returned true.
 */
#include "pictures/canvas.h"

namespace zantor {

int blitBitmap(Canvas& canvas, const Rect& dest, const BitmapCopy* copy, Point source,
               const Palette* palette, uint32_t rasterOp) {
    if (copy == nullptr || !*copy) return 0;
    bool selected = false;
    if (palette != nullptr && *palette) {
        selected = canvas.selectPalette(*palette, false);
        if (selected) canvas.realizePalette();
    }
    if (canvas.beginCopies(*copy)) canvas.copyRect(dest, source, rasterOp);
    // Runs even when beginCopies failed, as Canvas requires.
    canvas.endCopies();
    if (selected) canvas.restorePalette(false);
    return 0;
}

}  // namespace zantor
