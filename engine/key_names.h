#pragma once
// The names of the keys as the face writes them, their shifted labels, and ASCII aliases.
#include <optional>
#include <span>
#include <string_view>

#include "engine/key_labels.h"

namespace zantor {

struct KeyName {
    const char* name;
    KeyStroke stroke;
    const char* aliasOf;  // the label this ASCII alias stands for, or nullptr for a label
};

// Every label and alias, labels first in key order.
std::span<const KeyName> keyNames();

// The key a name stands for. Spaces inside a name are ignored ("C ALL" and "CALL"). Case is
// ignored except where two names differ only by case (N and n).
std::optional<KeyStroke> findKeyName(std::string_view name);

// The label written for a key under a shift ("P/YR" for the orange PMT, "n" for the purple 4),
// or nullptr where the key has none under that shift (the shift keys have none at all).
const char* keyLabel(KeyStroke stroke);

}  // namespace zantor
