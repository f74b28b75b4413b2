#pragma once
// Where the keys lie on the face, as the engine's key table places them, for scripts that
// click them (the real-window tests ask here rather than keep their own copies).
#include <optional>
#include <string>
#include <string_view>

#include "engine/key_table.h"
#include "pictures/geometry.h"

namespace zantor::keys_tool {

// The centre of the key a name presses: a label, an ASCII alias, a digit, #17, or a shifted
// label (the key it is written on). Nothing for an unknown name or a number of several keys.
std::optional<Point> keyCentreOf(std::string_view name);

// Every key as a JSON array, one key a line: its label, code, its orange and purple labels
// where it has them, its rectangle (right and bottom exclusive) and its centre.
std::string keyTableJson();

}  // namespace zantor::keys_tool
