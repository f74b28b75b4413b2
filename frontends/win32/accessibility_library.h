#pragma once
// The system's accessibility and COM functions (oleacc, ole32, oleaut32), loaded the first
// time a screen reader asks for the window's accessible object. The exe imports none of
// them, so it starts, and its imports stay those of every Windows, whether or not anything
// ever asks.
#include <oleacc.h>
#include <windows.h>

#include <string_view>

namespace zantor {

// The interfaces the accessible object answers to; the import libraries' own IID symbols are
// not used, as one of them is missing from some toolchains' libraries.
inline constexpr IID kIidUnknown = {
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID kIidDispatch = {
    0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID kIidAccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

struct AccessibilityLibrary {
    LRESULT(WINAPI* lresultFromObject)(REFIID, WPARAM, LPUNKNOWN) = nullptr;
    HRESULT(WINAPI* createStdAccessibleObject)(HWND, LONG, REFIID, void**) = nullptr;
    BSTR(WINAPI* sysAllocStringLen)(const OLECHAR*, UINT) = nullptr;
};

// The functions, loaded and COM started on this thread on the first call; null when any of
// them cannot be had (the object is then not offered, and the system's default stands).
const AccessibilityLibrary* accessibilityLibrary();

// A UTF-8 text as a new BSTR for the caller to free, or null.
BSTR newBstr(std::string_view utf8);

}  // namespace zantor
