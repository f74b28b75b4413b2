/*
 * Resolves the accessibility and COM functions at run time and turns UTF-8 text into BSTRs with
 * them. The first request loads the DLLs and starts COM on the calling thread; later requests
 * reuse that one result, success or failure. Text conversion goes through the same request, so it
 * yields null when loading failed.
 */
#include "frontends/win32/accessibility_library.h"

namespace zantor {
namespace {

template <typename Function>
bool find(HMODULE module, const char* name, Function& function) {
    if (module == nullptr) return false;
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    return function != nullptr;
}

bool load(AccessibilityLibrary& library) {
    HMODULE oleacc = LoadLibraryA("oleacc.dll");
    HMODULE ole32 = LoadLibraryA("ole32.dll");
    HMODULE oleaut32 = LoadLibraryA("oleaut32.dll");
    using CoInitializeEx = HRESULT(WINAPI*)(LPVOID, DWORD);
    CoInitializeEx coInitializeEx = nullptr;
    if (!find(oleacc, "LresultFromObject", library.lresultFromObject) ||
        !find(oleacc, "CreateStdAccessibleObject", library.createStdAccessibleObject) ||
        !find(oleaut32, "SysAllocStringLen", library.sysAllocStringLen) ||
        !find(ole32, "CoInitializeEx", coInitializeEx)) {
        return false;
    }
    // The object is handed out by marshalling, which needs COM on the window's thread: a
    // single-threaded apartment, whose calls come in through the message loop. Kept for the
    // process's life.
    const HRESULT started = coInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // RPC_E_CHANGED_MODE means this thread already runs COM in another mode, which still counts as
    // started.
    return SUCCEEDED(started) || started == RPC_E_CHANGED_MODE;
}

}  // namespace

const AccessibilityLibrary* accessibilityLibrary() {
    static AccessibilityLibrary library;
    // Initialised once, so a failed load is not retried, and a partly filled table never reaches a
    // caller.
    static const bool loaded = load(library);
    return loaded ? &library : nullptr;
}

BSTR newBstr(std::string_view utf8) {
    const AccessibilityLibrary* library = accessibilityLibrary();
    if (library == nullptr || utf8.size() > 0x7FFFFFFF) return nullptr;
    const int bytes = static_cast<int>(utf8.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), bytes, nullptr, 0);
    // Zero units is a failure only for non-empty input; an empty text becomes an empty BSTR.
    if (units < 0 || (units == 0 && bytes != 0)) return nullptr;
    BSTR text = library->sysAllocStringLen(nullptr, static_cast<UINT>(units));
    if (text != nullptr && units > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), bytes, text, units);
    return text;
}

}  // namespace zantor
