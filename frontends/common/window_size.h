#pragma once
// The window is exactly the face: every front end opens, shapes and paints a window this size.
#include <cstdint>

namespace zantor {

constexpr int32_t kWindowWidth = 314;
constexpr int32_t kWindowHeight = 560;

}  // namespace zantor
