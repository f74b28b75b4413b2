#include "frontends/win32/clipboard.h"

#include <cstring>
#include <string>
#include <vector>

namespace zantor {
namespace {

// The longest text taken from the clipboard, in UTF-16 units; a number is far shorter.
constexpr int kMaxUnits = 256;

// A movable global block holding `size` bytes of `data`, for SetClipboardData.
HGLOBAL globalCopy(const void* data, size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (block == nullptr) return nullptr;
    void* bytes = GlobalLock(block);
    if (bytes == nullptr) {
        GlobalFree(block);
        return nullptr;
    }
    std::memcpy(bytes, data, size);
    GlobalUnlock(block);
    return block;
}

void offer(UINT format, const void* data, size_t size) {
    HGLOBAL block = globalCopy(data, size);
    // The clipboard owns the block once it has taken it, and only then.
    if (block != nullptr && SetClipboardData(format, block) == nullptr) GlobalFree(block);
}

// How much of a clipboard block of `count` characters is the text: up to its terminator,
// the last NUL (a block may be longer than its text, and what follows the terminator is
// slack), less any NULs just before it. A NUL further in belongs to the text, which is then
// no number; a block without any NUL is text to its end.
template <class Char>
SIZE_T textLength(const Char* text, SIZE_T count) {
    SIZE_T end = count;
    while (end > 0 && text[end - 1] != 0) --end;
    if (end == 0) return count;
    while (end > 0 && text[end - 1] == 0) --end;
    return end;
}

// The units of the UTF-16 text inside a block of `bytes` bytes, or -1 when it is longer than
// kMaxUnits.
int unitsIn(const WCHAR* text, SIZE_T bytes) {
    const SIZE_T units = textLength(text, bytes / sizeof(WCHAR));
    return units <= kMaxUnits ? static_cast<int>(units) : -1;
}

bool toUtf8(const WCHAR* text, int units, ClipboardText& out) {
    if (units == 0) {
        out.size = 0;
        return true;
    }
    const int written = WideCharToMultiByte(CP_UTF8, 0, text, units, out.chars.data(),
                                            static_cast<int>(out.chars.size()), nullptr, nullptr);
    if (written <= 0) return false;
    out.size = static_cast<size_t>(written);
    return true;
}

bool readUnicode(HANDLE data, ClipboardText& out) {
    const auto* text = static_cast<const WCHAR*>(GlobalLock(data));
    if (text == nullptr) return false;
    const int units = unitsIn(text, GlobalSize(data));
    const bool ok = units >= 0 && toUtf8(text, units, out);
    GlobalUnlock(data);
    return ok;
}

bool readAnsi(HANDLE data, ClipboardText& out) {
    const auto* text = static_cast<const char*>(GlobalLock(data));
    if (text == nullptr) return false;
    const SIZE_T length = textLength(text, GlobalSize(data));
    bool ok = false;
    if (length <= kMaxUnits) {
        WCHAR wide[kMaxUnits];
        const int units =
            length == 0
                ? 0
                : MultiByteToWideChar(CP_ACP, 0, text, static_cast<int>(length), wide, kMaxUnits);
        ok = (length == 0 || units > 0) && toUtf8(wide, units, out);
    }
    GlobalUnlock(data);
    return ok;
}

}  // namespace

void copyToClipboard(HWND owner, std::string_view text) {
    static_assert(kMaxNumberText == kMaxUnits);
    if (text.empty() || text.size() > kMaxUnits || !OpenClipboard(owner)) return;
    EmptyClipboard();
    WCHAR wide[kMaxUnits + 1];
    for (size_t i = 0; i < text.size(); ++i) wide[i] = static_cast<unsigned char>(text[i]);
    wide[text.size()] = 0;
    offer(CF_UNICODETEXT, wide, (text.size() + 1) * sizeof(WCHAR));
    char narrow[kMaxUnits + 1];
    std::memcpy(narrow, text.data(), text.size());
    narrow[text.size()] = '\0';
    offer(CF_TEXT, narrow, text.size() + 1);
    CloseClipboard();
}

void copyLinesToClipboard(HWND owner, std::string_view utf8) {
    if (utf8.empty() || utf8.size() > 0x7FFFFFF) return;
    std::string crlf;
    crlf.reserve(utf8.size() + utf8.size() / 8);
    for (const char c : utf8) {
        if (c == '\n') crlf.push_back('\r');
        crlf.push_back(c);
    }
    const int size = static_cast<int>(crlf.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, crlf.data(), size, nullptr, 0);
    if (units <= 0) return;
    std::vector<WCHAR> wide(static_cast<size_t>(units) + 1, 0);
    MultiByteToWideChar(CP_UTF8, 0, crlf.data(), size, wide.data(), units);
    if (!OpenClipboard(owner)) return;
    EmptyClipboard();
    offer(CF_UNICODETEXT, wide.data(), wide.size() * sizeof(WCHAR));
    CloseClipboard();
}

bool readClipboard(HWND owner, ClipboardText& out) {
    out.size = 0;
    if (!OpenClipboard(owner)) return false;
    bool ok = false;
    if (HANDLE unicode = GetClipboardData(CF_UNICODETEXT)) {
        ok = readUnicode(unicode, out);
    } else if (HANDLE ansi = GetClipboardData(CF_TEXT)) {
        ok = readAnsi(ansi, out);
    }
    CloseClipboard();
    return ok;
}

}  // namespace zantor
