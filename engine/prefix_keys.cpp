// The prefix keys: RCL, STO and DISP. Each replaces any prefix already pending; the key that
// follows completes it.
#include "engine/core_keys.h"

namespace zantor::core {

void pressRCL(Calculator& calc) {
    calc.prefixMode = PrefixMode::kRcl;
}

void pressSTO(Calculator& calc) {
    calc.prefixMode = PrefixMode::kSto;
}

void pressDISP(Calculator& calc) {
    calc.prefixMode = PrefixMode::kDisp;
}

}  // namespace zantor::core
