// The machine's pictures: the face, its palette and the display's bitmaps, and painting them.
#include <new>

#include "engine/calculator.h"
#include "pictures/resource_ids.h"

namespace zantor {

bool Calculator::load(const ResourceSource& resources) {
    face = copyBitmapResource(resources, IDB_FACE);
    if (!face) {
        unload();
        return false;
    }
    // A face without a colour table simply has no palette.
    palette = makePalette(&face);
    display.reset(new (std::nothrow) Display(clock_));
    if (!display) {
        unload();
        return false;
    }
    const bool loaded = display->loadBitmaps(resources);
    if (!loaded) unload();
    // reset copes with the display being gone.
    reset();
    return loaded;
}

void Calculator::unload() {
    if (display) {
        display->freeBitmaps();
        display.reset();
    }
    palette.reset();
    face.reset();
    window = nullptr;
}

void Calculator::paint(Canvas& canvas, const Rect& client) const {
    blitBitmap(canvas, client, &face, Point{client.left, client.top}, &palette, kSrcCopy);
    if (display) display->draw(canvas);
    if (keyDown) {
        // The held key's picture one pixel lower; the row above it keeps the face's pixels.
        Rect lowered = pressedKeyRect;
        lowered.top += 1;
        lowered.bottom += 1;
        blitBitmap(canvas, lowered, &face, Point{pressedKeyRect.left, pressedKeyRect.top}, &palette,
                   kSrcCopy);
    }
}

}  // namespace zantor
