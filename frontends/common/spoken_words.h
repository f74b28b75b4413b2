#pragma once
// Every word a screen reader hears from the calculator, in one table: the keys' names and
// descriptions, the display's numbers, messages, annunciators, the operation that waits and
// the prefix that asks for its key. The words are English; another language is another
// table of the same shape. In a phrase, # stands for what the code puts there (a number, a
// label's words).
#include <span>
#include <string>
#include <string_view>

#include "display/display.h"
#include "engine/key_labels.h"
#include "engine/types.h"

namespace zantor {

// A label as the key names write it ("EFF%"), how it is said ("x̄,ȳ" as "x bar and y bar";
// nullptr where it is said as written) and what it does (nullptr where the label says it).
struct LabelWords {
    const char* label;
    const char* spoken;
    const char* meaning;
};

// A PC key as the key tips write it (".", "Num .") and its name ("full stop").
struct PcKeyWords {
    const char* key;
    const char* words;
};

// An annunciator as annunciatorNames writes it ("ERROR FUNC") and its words.
struct AnnunciatorWords {
    const char* name;
    const char* words;
};

// A message's words, with # for the whole numbers it shows in their order; `one` where its
// first number is 1, `other` for the rest. A row with a cash-flow tag is for that tag only.
struct MessageWords {
    DisplayMessage message;
    int32_t cashFlowTag;
    const char* one;
    const char* other;
};

struct OperationWords {
    PendingOp operation;
    const char* words;  // "plus"
};

// What a prefix waits for; `withOperation` after a storage operator (# the operation).
struct PrefixWords {
    PrefixMode prefix;
    const char* words;
    const char* withOperation;
};

struct SpokenWords {
    // The keys.
    std::span<const LabelWords> labels;
    const char* orangeShift;  // the name of the orange shift key
    const char* purpleShift;  // the purple one's
    const char* orangeLabel;  // "orange: #", before an orange label's words
    const char* purpleLabel;  // "purple: #"
    const char* pcKeys;       // "PC keys: #", the description
    std::span<const PcKeyWords> pcKeyNames;
    const char* keypadDigit;      // "keypad #", for Num 0 to Num 9
    const char* lastAlternative;  // " or ", between the last two PC keys of a label
    const char* then;             // "then #", the key after a shift key

    // The display.
    const char* displayIs;   // "Display is #"
    const char* off;         // the calculator switched off
    const char* blank;       // nothing shown
    const char* spelled;     // "text #", a text no table knows, character by character
    const char* minus;       // "minus #"
    const char* pointKeyed;  // "# point", a point keyed with no digit after it yet
    const char* exponent;    // "# times 10 to the power", then its sign and digits
    const char* batteryLow;
    std::span<const AnnunciatorWords> annunciators;
    const char* pendingOperation;  // "pending #", PEND with the operation that waits
    std::span<const OperationWords> operations;
    std::span<const MessageWords> messages;
    std::span<const PrefixWords> prefixes;

    // The program.
    const char* nothingPasted;  // a paste refused: the clipboard held no number
};

// The words the calculator speaks.
const SpokenWords& spokenWords();

// A phrase with its first # replaced by `what` ("pending #", "plus": "pending plus").
std::string fillPhrase(std::string_view phrase, std::string_view what);

}  // namespace zantor
