#include "frontends/common/key_accessible_names.h"

#include "engine/key_names.h"
#include "frontends/common/keyboard_map.h"
#include "frontends/common/spoken_words.h"

namespace zantor {
namespace {

const LabelWords* findLabel(std::string_view label) {
    for (const LabelWords& entry : spokenWords().labels) {
        if (label == entry.label) return &entry;
    }
    return nullptr;
}

const char* shiftKeyWords(KeyCode code) {
    if (code == key::kOrange) return spokenWords().orangeShift;
    if (code == key::kPurple) return spokenWords().purpleShift;
    return nullptr;
}

// One PC key by its name: the punctuation and keypad keys in words, the rest as written.
std::string pcKeyWords(std::string_view name) {
    const SpokenWords& words = spokenWords();
    for (const PcKeyWords& entry : words.pcKeyNames) {
        if (name == entry.key) return entry.words;
    }
    constexpr std::string_view kKeypad = "Num ";
    if (name.size() == kKeypad.size() + 1 && name.starts_with(kKeypad) && name.back() >= '0' &&
        name.back() <= '9') {
        return fillPhrase(words.keypadDigit, name.substr(kKeypad.size()));
    }
    constexpr std::string_view kThen = "then ";
    if (name.starts_with(kThen)) {
        return fillPhrase(words.then, pcKeyWords(name.substr(kThen.size())));
    }
    return std::string(name);
}

// The PC keys of one label as the key tip lists them ("., ,, Num ."), in words ("full stop,
// comma or keypad point"). Read from the left, ", " always ends a name: a name never ends
// with a comma but the comma key's own.
std::string pcKeyListWords(std::string_view list) {
    std::string text;
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find(", ", start + 1);
        if (end == std::string_view::npos) end = list.size();
        const std::string_view name = list.substr(start, end - start);
        // The last name is the one no further name follows.
        const bool last = end + 2 >= list.size();
        if (start > 0) {
            text += name.starts_with("then ") ? ", " : last ? spokenWords().lastAlternative : ", ";
        }
        text += pcKeyWords(name);
        start = end + 2;
    }
    return text;
}

}  // namespace

std::string_view labelWords(std::string_view label) {
    const LabelWords* entry = findLabel(label);
    return entry != nullptr && entry->spoken != nullptr ? entry->spoken : label;
}

std::string_view labelMeaning(std::string_view label) {
    const LabelWords* entry = findLabel(label);
    return entry != nullptr && entry->meaning != nullptr ? entry->meaning : std::string_view();
}

std::string keyAccessibleName(KeyCode code) {
    if (code < 0 || code >= kKeyCount) return {};
    if (const char* shift = shiftKeyWords(code)) return shift;
    std::string name;
    for (const KeyName& label : keyNames()) {
        if (label.aliasOf != nullptr || label.stroke.code != code) continue;
        std::string said(labelWords(label.name));
        const std::string_view meaning = labelMeaning(label.name);
        if (!meaning.empty()) {
            said += ", ";
            said += meaning;
        }
        if (label.stroke.shift == ShiftState::kOrange) {
            said = fillPhrase(spokenWords().orangeLabel, said);
        } else if (label.stroke.shift == ShiftState::kPurple) {
            said = fillPhrase(spokenWords().purpleLabel, said);
        }
        if (!name.empty()) name += "; ";
        name += said;
    }
    return name;
}

std::string keyPcKeysText(KeyCode code) {
    // The key tip's lines, "label: keys", with the labels and the keys in words.
    const std::string lines = pcKeysOfKey(code);
    if (lines.empty()) return {};
    std::string text;
    size_t start = 0;
    while (start < lines.size()) {
        size_t end = lines.find('\n', start);
        if (end == std::string::npos) end = lines.size();
        const std::string_view line(lines.data() + start, end - start);
        const size_t colon = line.find(": ");
        if (start != 0) text += "; ";
        if (colon == std::string_view::npos) {
            text += line;
        } else {
            const std::string_view label = line.substr(0, colon);
            const char* shift = shiftKeyWords(code);
            text += shift != nullptr ? std::string_view(shift) : labelWords(label);
            text += ": ";
            text += pcKeyListWords(line.substr(colon + 2));
        }
        start = end + 1;
    }
    return fillPhrase(spokenWords().pcKeys, text);
}

}  // namespace zantor
