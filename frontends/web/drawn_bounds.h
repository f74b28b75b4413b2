#pragma once
// The repaint boxes are the program core's (frontends/common/drawn_bounds.h).
#include "frontends/common/drawn_bounds.h"

namespace zantor::web {
using zantor::Boxes;
using zantor::DrawnBounds;
}  // namespace zantor::web
