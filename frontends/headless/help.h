#pragma once
#include <cstdio>

namespace zantor::keys_tool {

// The usage text with every key name and ASCII alias.
void printHelp(std::FILE* out);

}  // namespace zantor::keys_tool
