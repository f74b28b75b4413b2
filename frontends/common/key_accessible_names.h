#pragma once
// What a screen reader calls each of the forty keys: its labels in words ("PMT, orange P/YR"),
// and the PC keys that press them as the key's description ("PC keys: PMT: P; P/YR: Shift+P").
#include <string>
#include <string_view>

#include "engine/key_labels.h"

namespace zantor {

// The key's white label in words, then its orange and purple labels ("7, orange x bar and y
// bar, purple sum of x squared"); "orange shift" and "purple shift" for the two shift keys.
// Empty for a code that is no key.
std::string keyAccessibleName(KeyCode code);

// The PC keys of every label on the key, with the labels in words: "PC keys: PMT: P;
// P/YR: Shift+P". Empty for a code that is no key.
std::string keyPcKeysText(KeyCode code);

// One label (as the key names write it, "x̄,ȳ") in words ("x bar and y bar"); the label
// itself where it reads as it is written.
std::string_view labelWords(std::string_view label);

}  // namespace zantor
