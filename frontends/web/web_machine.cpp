#include "frontends/web/web_machine.h"

#include <emscripten.h>

#include <algorithm>
#include <new>

#include "frontends/common/close_mark.h"
#include "frontends/common/window_region.h"
#include "frontends/web/drawn_bounds.h"
#include "pictures/resource_ids.h"

namespace zantor::web {

namespace {

constexpr size_t kPixelCount = static_cast<size_t>(kWindowWidth) * kWindowHeight;

// The smallest rectangle holding both; an empty one adds nothing.
Rect unite(const Rect& a, const Rect& b) {
    if (a.left >= a.right || a.top >= a.bottom) return b;
    if (b.left >= b.right || b.top >= b.bottom) return a;
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

}  // namespace

uint32_t BrowserClock::nowMs() const {
    // The tick count wraps as the PC's does.
    return static_cast<uint32_t>(static_cast<uint64_t>(emscripten_get_now()));
}

WebMachine::WebMachine(const ResourceSource& resources)
    : resources_(resources),
      canvas_(kWindowWidth, kWindowHeight),
      inside_(kPixelCount, 1),
      rgba_(kPixelCount * 4, 0) {
    const auto rows = makeWindowRegion(resources, IDB_FACE);
    // Without an outline to cut, the whole rectangle shows.
    if (!rows) return;
    std::fill(inside_.begin(), inside_.end(), 0);
    for (const Rect& run : *rows) {
        if (run.top < 0 || run.top >= kWindowHeight) continue;
        const int32_t left = std::max<int32_t>(run.left, 0);
        const int32_t right = std::min<int32_t>(run.right, kWindowWidth);
        for (int32_t x = left; x < right; ++x) {
            inside_[static_cast<size_t>(run.top) * kWindowWidth + static_cast<size_t>(x)] = 1;
        }
    }
}

bool WebMachine::start() {
    auto fresh = std::unique_ptr<Calculator>(new (std::nothrow) Calculator(clock_));
    if (!fresh || !fresh->load(resources_)) return false;
    fresh->setWindow(this);
    calculator_ = std::move(fresh);
    off_ = false;
    wholeFace_ = true;
    return true;
}

bool WebMachine::pressAt(int32_t x, int32_t y) {
    if (!calculator_) return false;
    if (off_) {
        // Only ON does anything now, and it is a new start of the program.
        if (!keyRect(calculator_->keys, key::kOn).contains(x, y) || !start()) return false;
        calculator_->pressAt(x, y);
        return true;
    }
    if (calculator_->pressAt(x, y)) return true;
    if (inCloseMark(x, y)) return switchOff();
    // The body: there is no window to drag.
    return false;
}

bool WebMachine::release() {
    return calculator_ && calculator_->releaseKey();
}

bool WebMachine::tick() {
    return calculator_ && !off_ && calculator_->tick();
}

bool WebMachine::pressCommand(int command) {
    if (!calculator_ || off_) return false;
    calculator_->pressCommand(command);
    return true;  // repainted always, changed or not, as the desktop does
}

bool WebMachine::switchOff() {
    if (!calculator_ || off_) return false;
    calculator_->releaseKey();
    // OFF is the orange shift and ON; the machine then asks to be closed.
    calculator_->pressKey(key::kOrange);
    calculator_->pressKey(key::kOn);
    off_ = true;
    return true;
}

const Rect& WebMachine::paint() {
    constexpr Rect kWhole{0, 0, kWindowWidth, kWindowHeight};
    Rect overFace{};
    if (calculator_) {
        DrawnBounds drawn;
        calculator_->paint(drawn, Rect{});
        overFace = drawn.bounds();
    }
    Rect dirty = kWhole;
    if (!wholeFace_) {
        dirty = unite(overFace, overFace_);
    }
    wholeFace_ = false;
    overFace_ = overFace;
    painted_ = dirty;
    if (dirty.left >= dirty.right || dirty.top >= dirty.bottom) return painted_;
    if (calculator_) calculator_->paint(canvas_, dirty);

    const std::vector<uint32_t>& pixels = canvas_.pixels();
    for (int32_t y = dirty.top; y < dirty.bottom; ++y) {
        const size_t first =
            static_cast<size_t>(y) * kWindowWidth + static_cast<size_t>(dirty.left);
        const size_t count = static_cast<size_t>(dirty.right - dirty.left);
        const uint32_t* in = &pixels[first];
        const uint8_t* inside = &inside_[first];
        uint8_t* out = &rgba_[first * 4];
        for (size_t i = 0; i < count; ++i, out += 4) {
            const uint32_t rgb = in[i];
            const uint8_t opaque = inside[i] != 0 ? 0xFF : 0;
            out[0] = static_cast<uint8_t>(rgb >> 16) & opaque;
            out[1] = static_cast<uint8_t>(rgb >> 8) & opaque;
            out[2] = static_cast<uint8_t>(rgb) & opaque;
            out[3] = opaque;
        }
    }
    return painted_;
}

}  // namespace zantor::web
