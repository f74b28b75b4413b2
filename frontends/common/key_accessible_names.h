#pragma once
// What a screen reader calls each of the forty keys: its labels in words with what each does
// ("PV, present value; orange: EFF%, effective rate"), and the PC keys that press them as the
// key's description ("PC keys: PV: V; EFF%: Shift+V"). The words are spoken_words.h's.
#include <string>
#include <string_view>

#include "engine/key_labels.h"

namespace zantor {

// The key's white label, then its orange and purple labels, each in words and followed by
// what it does where the label does not say it ("7; orange: x bar and y bar, means; purple:
// sum of x squared"); "orange shift" and "purple shift" for the two shift keys. Empty for a
// code that is no key.
std::string keyAccessibleName(KeyCode code);

// The PC keys of every label on the key, labels and keys in words: "PC keys: point: full
// stop, comma or keypad point; point and comma: F2, then full stop". Empty for a code that
// is no key.
std::string keyPcKeysText(KeyCode code);

// One label (as the key names write it, "x̄,ȳ") as it is said ("x bar and y bar"); the label
// itself where it reads as it is written ("EFF%").
std::string_view labelWords(std::string_view label);

// What a label does in words ("effective rate"); empty where its words say it ("plus").
std::string_view labelMeaning(std::string_view label);

}  // namespace zantor
