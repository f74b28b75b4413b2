// The machine's pictures: the face, its palette and the display's bitmaps.
#include "engine/calculator.h"
#include "shell/resource_ids.h"

namespace zantor {

bool Calculator::load(const ResourceSource& resources) {
    face = copyBitmapResource(resources, IDB_FACE);
    if (!face) {
        unload();
        return false;
    }
    palette = makePalette(&face);
    display = std::make_unique<Display>(clock_);
    bool loaded = display->loadBitmaps(resources);
    if (!loaded) unload();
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
        Rect lowered = pressedKeyRect;
        lowered.top += 1;
        lowered.bottom += 1;
        blitBitmap(canvas, lowered, &face, Point{pressedKeyRect.left, pressedKeyRect.top}, &palette,
                   kSrcCopy);
    }
}

}  // namespace zantor
