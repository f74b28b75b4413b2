#include "display/display_text.h"

namespace zantor {

std::string displayLine(const Display&) { return {}; }
std::vector<std::string> annunciatorNames(const Display&) { return {}; }
std::string screenLine(const Display& display) { return displayLine(display); }

}  // namespace zantor
