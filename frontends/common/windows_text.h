#pragma once
// Windows only: the UTF-8 paths and messages of the common code as the system's UTF-16, and
// back, and an error code as the system words it.
#ifdef _WIN32
#include <windows.h>

#include <string>

namespace zantor {

// length in UTF-16 units, or -1 for a zero-terminated text.
std::string utf8OfWide(const wchar_t* text, int length);
// False for an empty text or one that is not UTF-8.
bool wideOfUtf8(const std::string& text, std::wstring& out);
// "Access is denied", or "error N" where the system has no words for it.
std::string systemErrorText(DWORD error);

}  // namespace zantor
#endif
