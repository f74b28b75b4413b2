/*
 * Converts between UTF-8 and UTF-16 with two system calls each way, one to measure and one to
 * fill, and words system errors through the first conversion. A failed conversion gives an empty
 * string or false.
 */
#include "frontends/common/windows_text.h"

#ifdef _WIN32
namespace zantor {

std::string utf8OfWide(const wchar_t* text, int length) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return {};
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    if (length < 0) out.pop_back();  // the terminating zero
    return out;
}

bool wideOfUtf8(const std::string& text, std::wstring& out) {
    if (text.empty()) return false;
    const int length = static_cast<int>(text.size());
    const int size =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
    if (size <= 0) return false;
    out.assign(static_cast<size_t>(size), L'\0');
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, out.data(),
                               size) == size;
}

std::string systemErrorText(DWORD error) {
    wchar_t* text = nullptr;
    // The system allocates the buffer and stores its address in text, hence the cast of a pointer
    // to that pointer; LocalFree has to release it.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string out = length > 0 ? utf8OfWide(text, static_cast<int>(length)) : std::string();
    if (text != nullptr) LocalFree(text);
    // "Access is denied.\r\n" loses its last three characters here, so the words can stand inside
    // a longer message.
    while (!out.empty() &&
           (out.back() == '\n' || out.back() == '\r' || out.back() == '.' || out.back() == ' ')) {
        out.pop_back();
    }
    return out.empty() ? "error " + std::to_string(error) : out;
}

}  // namespace zantor
#endif
