#pragma once
// UTF-8, read one code point at a time: for the clipboard's texts and the page's typed keys.
#include <cstddef>
#include <string_view>

namespace zantor {

constexpr char32_t kInvalidUtf8 = 0xFFFFFFFF;

// The code point of `s` at `i`, with `i` moved past it; kInvalidUtf8 (and `i` left) for a
// byte that starts none, a sequence cut short, an overlong form, a surrogate or a value past
// Unicode.
char32_t decodeUtf8(std::string_view s, size_t& i);

}  // namespace zantor
