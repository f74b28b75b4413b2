#include "engine/tape_ring.h"

#include <algorithm>
#include <cstring>

#include "display/display_text.h"
#include "engine/key_names.h"

namespace zantor {
namespace {

constexpr std::string_view kEllipsis = "…";

bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

// The characters of a text known to be well formed.
int characters(std::string_view text) {
    int count = 0;
    for (const char c : text) count += isContinuation(c) ? 0 : 1;
    return count;
}

// The label written for a key, the white one where its shift gives it no other.
std::string_view labelOf(uint8_t stroke) {
    const KeyStroke key{static_cast<ShiftState>(stroke / kKeyCount), stroke % kKeyCount};
    const char* label = keyLabel(key);
    if (label == nullptr) label = keyLabel(KeyStroke{ShiftState::kNone, key.code});
    return label != nullptr ? label : std::string_view();
}

// The keys of a record as text, cut at the front to `room` characters: "360 N", "5 STO 1",
// "…STO STO 3".
size_t keysText(const TapeRecord& record, int room, char* out, size_t capacity) {
    // The number and the labels, one space between.
    char list[kTapeStrokes * 12 + 2 * kCellCount + 4];
    size_t length = 0;
    const auto add = [&](std::string_view part) {
        if (part.empty() || length + part.size() + 1 >= sizeof list) return;
        if (length > 0) list[length++] = ' ';
        std::memcpy(list + length, part.data(), part.size());
        length += part.size();
    };
    if (record.hasNumber) {
        char number[2 * kCellCount + 1];
        add({number, static_cast<size_t>(cellsText(record.number, number, sizeof number))});
    }
    const int count = std::min<int>(record.strokeCount, kTapeStrokes);
    for (int k = 0; k < count; ++k) add(labelOf(record.strokes[static_cast<size_t>(k)]));

    std::string_view shown(list, length);
    bool cut = record.strokesCut;
    // A long list loses its front, whole labels first, so the key that wrote it stays.
    while (characters(shown) + (cut ? 1 : 0) > room) {
        const size_t space = shown.find(' ');
        cut = true;
        if (space == std::string_view::npos) {
            // One label longer than the room: its last characters.
            while (!shown.empty() && characters(shown) + 1 > room) {
                shown.remove_prefix(1);
                while (!shown.empty() && isContinuation(shown[0])) shown.remove_prefix(1);
            }
            break;
        }
        shown.remove_prefix(space + 1);
    }
    size_t written = 0;
    if (cut) {
        std::memcpy(out, kEllipsis.data(), kEllipsis.size());
        written = kEllipsis.size();
    }
    const size_t copied = std::min(shown.size(), capacity - 1 - written);
    std::memcpy(out + written, shown.data(), copied);
    written += copied;
    out[written] = '\0';
    return written;
}

}  // namespace

void TapeRing::Entry::write(TapeWords words) const {
    if (written) return;
    result[0] = '\0';
    switch (record.resultKind) {
        case TapeRecord::Result::kText:
            if (record.resultText != nullptr) {
                std::strncpy(result, record.resultText, sizeof result - 1);
                result[sizeof result - 1] = '\0';
            }
            break;
        case TapeRecord::Result::kError:
            if (words != nullptr) words(record, result, sizeof result);
            break;
        case TapeRecord::Result::kWords:
            if (words != nullptr) {
                words(record, result, sizeof result);
                break;
            }
            [[fallthrough]];
        case TapeRecord::Result::kCells:
            cellsText(record.result, result, sizeof result);
            break;
    }
    // Every line has a result, even a blank display.
    if (result[0] == '\0') std::strcpy(result, "blank");
    // Cut inside a character by a capacity, a result ends before it.
    size_t length = std::strlen(result);
    while (length > 0 && tapeTextLength({result, length}) < 0) result[--length] = '\0';
    // The result's first characters, so the line keeps room for keys.
    size_t end = 0;
    for (int n = 0; result[end] != '\0' && n < kTapeLongestResult; ++n) {
        ++end;
        while (isContinuation(result[end])) ++end;
    }
    result[end] = '\0';
    const int room =
        kTapeLineLength - static_cast<int>(kTapeSeparator.size()) - characters({result, end});
    keysText(record, room, keys, sizeof keys);
    written = true;
}

int cellsText(const TapeCells& shown, char* out, int capacity) {
    // characterOfGlyph for every code a cell can hold, looked up once: this runs for every
    // line written out.
    static const auto kCharacters = [] {
        std::array<char, 256> table{};
        for (int code = 0; code < 256; ++code) {
            table[static_cast<size_t>(code)] = characterOfGlyph(static_cast<GlyphCode>(code - 128));
        }
        return table;
    }();
    int length = 0;
    const auto put = [&](char c) {
        if (length < capacity - 1) out[length++] = c;
    };
    for (int i = 0; i < kCellCount; ++i) {
        const GlyphCode code = shown.cells[static_cast<size_t>(i)];
        if (code != glyph::kCursor) put(kCharacters[static_cast<size_t>(code + 128)]);
        const SeparatorMark mark = shown.marks[static_cast<size_t>(i)];
        if (mark == kMarkPoint) put('.');
        if (mark == kMarkComma) put(',');
    }
    int start = 0;
    while (start < length && out[start] == ' ') ++start;
    while (length > start && out[length - 1] == ' ') --length;
    const char decimal = shown.decimalMark == kMarkComma ? ',' : '.';
    if (length > start && out[length - 1] == decimal) --length;
    std::memmove(out, out + start, static_cast<size_t>(length - start));
    length -= start;
    if (capacity > 0) out[length] = '\0';
    return length;
}

int tapeTextLength(std::string_view text) {
    int count = 0;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        uint32_t point = lead;
        if (lead < 0x80) {
            if (lead < 0x20 || lead == 0x7f) return -1;
        } else if (lead >= 0xc2 && lead <= 0xdf) {
            extra = 1;
            point = lead & 0x1f;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            extra = 2;
            point = lead & 0x0f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            extra = 3;
            point = lead & 0x07;
        } else {
            return -1;
        }
        if (extra > text.size() - 1 - i) return -1;  // cut off inside a character
        for (size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return -1;
            point = point << 6 | (next & 0x3f);
        }
        // Overlong forms, surrogates, points past the last and the C1 controls are refused.
        if ((extra == 2 && point < 0x800) || (extra == 3 && point < 0x10000) ||
            (point >= 0xd800 && point <= 0xdfff) || point > 0x10ffff ||
            (point >= 0x80 && point < 0xa0)) {
            return -1;
        }
        i += 1 + extra;
        ++count;
    }
    return count;
}

bool isTapeLine(std::string_view keys, std::string_view result) {
    if (keys.empty() || result.empty()) return false;
    if (keys.size() >= kTapeKeysBytes || result.size() >= kTapeResultBytes) return false;
    const int keysLength = tapeTextLength(keys);
    const int resultLength = tapeTextLength(result);
    if (keysLength < 0 || resultLength < 0) return false;
    return keysLength + static_cast<int>(kTapeSeparator.size()) + resultLength <= kTapeLineLength;
}

TapeRing::TapeRing() : entries_(std::make_unique<Entry[]>(kTapeCapacity)) {}

TapeRing::~TapeRing() = default;

const TapeRing::Entry* TapeRing::written(int i) const {
    if (i < 0 || i >= size_) return nullptr;
    const Entry& entry = entries_[static_cast<size_t>((first_ + i) % kTapeCapacity)];
    entry.write(words_);
    return &entry;
}

std::string_view TapeRing::keys(int i) const {
    const Entry* entry = written(i);
    return entry != nullptr ? std::string_view(entry->keys) : std::string_view();
}

std::string_view TapeRing::result(int i) const {
    const Entry* entry = written(i);
    return entry != nullptr ? std::string_view(entry->result) : std::string_view();
}

bool TapeRing::push(std::string_view keys, std::string_view result) {
    if (!isTapeLine(keys, result)) return false;
    Entry& entry = append();
    std::memcpy(entry.keys, keys.data(), keys.size());
    entry.keys[keys.size()] = '\0';
    std::memcpy(entry.result, result.data(), result.size());
    entry.result[result.size()] = '\0';
    entry.written = true;
    return true;
}

void TapeRing::clear() {
    first_ = 0;
    size_ = 0;
    ++changes_;
}

}  // namespace zantor
