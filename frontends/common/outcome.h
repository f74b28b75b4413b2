#pragma once
// What the core asks of a program after a PC key, a command or a menu item (outcome.inc).
#include <cstdint>

namespace zantor {

enum class Outcome : int8_t {
#define ZANTOR_OUTCOME(name, value) name = value,
#include "frontends/common/outcome.inc"
#undef ZANTOR_OUTCOME
};

}  // namespace zantor
