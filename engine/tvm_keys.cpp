#include "engine/tvm_keys.h"

namespace zantor {

bool pressTvmKey(Calculator& calc, KeyCode code) {
    (void)calc;
    (void)code;
    return false;
}

}  // namespace zantor
