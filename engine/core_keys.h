#pragma once
// The handlers of the ordinary keys, called by the dispatcher once the shift and the prefix
// have chosen the key's job. Each runs the closing step itself where the key ends with it.
#include "engine/calculator.h"

namespace zantor {}  // namespace zantor
