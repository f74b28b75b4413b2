#include "frontends/common/drawn_bounds.h"

namespace zantor {

namespace {

Rect unite(const Rect& a, const Rect& b) {
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

// Boxes this close are repainted as one: the strip between costs less than a pass of its own
// (the display's cells, a few pixels apart, make one box).
constexpr int32_t kJoinGap = 16;

bool near(const Rect& a, const Rect& b) {
    return a.left <= b.right + kJoinGap && b.left <= a.right + kJoinGap &&
           a.top <= b.bottom + kJoinGap && b.top <= a.bottom + kJoinGap;
}

int64_t area(const Rect& r) {
    return int64_t{r.right - r.left} * (r.bottom - r.top);
}

}  // namespace

void Boxes::add(const Rect& drawn) {
    Rect r{std::max<int32_t>(drawn.left, 0), std::max<int32_t>(drawn.top, 0),
           std::min(drawn.right, kWindowWidth), std::min(drawn.bottom, kWindowHeight)};
    if (r.left >= r.right || r.top >= r.bottom) return;
    // Join every box it is near; the grown box may now be near others, so go round again.
    for (int i = 0; i < count_;) {
        Rect& box = boxes_[static_cast<size_t>(i)];
        if (!near(box, r)) {
            ++i;
            continue;
        }
        r = unite(box, r);
        box = boxes_[static_cast<size_t>(--count_)];
        i = 0;
    }
    if (count_ < kMax) {
        boxes_[static_cast<size_t>(count_++)] = r;
        return;
    }
    size_t best = 0;
    int64_t bestGrowth = INT64_MAX;
    for (size_t i = 0; i < kMax; ++i) {
        const int64_t growth = area(unite(boxes_[i], r)) - area(boxes_[i]);
        if (growth < bestGrowth) bestGrowth = growth, best = i;
    }
    const Rect grown = unite(boxes_[best], r);
    boxes_[best] = boxes_[static_cast<size_t>(--count_)];
    add(grown);
}

}  // namespace zantor
