#include "engine/tape_ring.h"

#include <algorithm>
#include <cstring>

namespace zantor {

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
        // Overlong forms, surrogates and points past the last are not UTF-8.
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

TapeRing::TapeRing() : entries_(std::make_unique<TapeEntry[]>(kTapeCapacity)) {}

const TapeEntry& TapeRing::at(int i) const {
    const int index = std::clamp(i, 0, kTapeCapacity - 1);
    return entries_[(first_ + index) % kTapeCapacity];
}

bool TapeRing::push(std::string_view keys, std::string_view result) {
    if (!isTapeLine(keys, result)) return false;
    TapeEntry* entry = nullptr;
    if (size_ < kTapeCapacity) {
        entry = &entries_[(first_ + size_) % kTapeCapacity];
        ++size_;
    } else {
        entry = &entries_[first_];
        first_ = (first_ + 1) % kTapeCapacity;
    }
    std::memcpy(entry->keys, keys.data(), keys.size());
    entry->keys[keys.size()] = '\0';
    std::memcpy(entry->result, result.data(), result.size());
    entry->result[result.size()] = '\0';
    ++changes_;
    return true;
}

void TapeRing::clear() {
    first_ = 0;
    size_ = 0;
    ++changes_;
}

}  // namespace zantor
