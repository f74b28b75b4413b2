#pragma once
// The system clipboard's text, as CF_UNICODETEXT and CF_TEXT.
#include <windows.h>

#include <array>
#include <cstddef>
#include <string_view>

namespace zantor {

// Puts a plain ASCII text of at most kMaxNumberText characters on the clipboard in both
// formats; an empty text changes nothing.
constexpr size_t kMaxNumberText = 256;
void copyToClipboard(HWND owner, std::string_view text);

// Puts a UTF-8 text of any length on the clipboard as CF_UNICODETEXT, its line ends as the
// system writes them (CR LF); an empty text changes nothing.
void copyLinesToClipboard(HWND owner, std::string_view utf8);

// The clipboard's text in UTF-8 (from CF_UNICODETEXT, or CF_TEXT in the ANSI code page),
// whole: a NUL inside it stays, for the parser to refuse. False when there is none or it is
// longer than `out` holds.
struct ClipboardText {
    std::array<char, 1024> chars{};
    size_t size = 0;
    std::string_view view() const { return {chars.data(), size}; }
};
bool readClipboard(HWND owner, ClipboardText& out);

}  // namespace zantor
