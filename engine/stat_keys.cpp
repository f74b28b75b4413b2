#include "engine/stat_keys.h"

namespace zantor {

bool pressStatKey(Calculator& calc, KeyCode code) {
    (void)calc;
    (void)code;
    return false;
}

}  // namespace zantor
