// Checks the installer test makes inside Wine, where only Windows' own calls can see them:
//   installer_checks version FILE          prints the version resource's strings
//   installer_checks shortcut FILE.lnk     prints the shortcut's target and icon
//   installer_checks licence-page FILE     waits for the installer's licence page and compares
//                                          its text with FILE (line ends aside)
// Each prints one "name=value" line per fact and exits 0, or prints why not and exits 1.
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// UTF-16 to UTF-8 in two passes: the first call only measures, the second writes. The length is
// passed without the terminator, so none ends up inside the result.
std::string narrow(const std::wstring& text) {
    // WideCharToMultiByte treats a length of 0 as an error, so empty text never reaches it.
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), out.data(), size, nullptr,
                        nullptr);
    return out;
}

std::wstring widen(const char* text) {
    // With length -1 the count includes the terminating zero: "abc" gives 4 and a string of 3. The
    // second call then writes its zero over the string's own terminator.
    const int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring out(size_t(size > 0 ? size - 1 : 0), L'\0');
    if (size > 1) MultiByteToWideChar(CP_UTF8, 0, text, -1, out.data(), size);
    return out;
}

// A string the resource lacks does not fail the command: it is printed as "name=" with nothing
// after it, and the caller judges the value.
int version(const char* file) {
    const std::wstring path = widen(file);
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
    if (size == 0) {
        std::printf("no version resource in %s\n", file);
        return 1;
    }
    std::vector<char> data(size);
    if (!GetFileVersionInfoW(path.c_str(), 0, size, data.data())) return 1;
    struct Translation {
        WORD language, codePage;
    }* translations = nullptr;
    UINT length = 0;
    // The pointers VerQueryValueW hands back, here and below, point into data, so data must
    // outlive them. Only the first translation listed is used.
    if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                        reinterpret_cast<void**>(&translations), &length) ||
        length < sizeof(Translation)) {
        std::printf("no translation in the version resource of %s\n", file);
        return 1;
    }
    for (const wchar_t* name : {L"ProductName", L"ProductVersion", L"FileVersion",
                                L"FileDescription"}) {
        wchar_t key[96];
        // The strings are filed under language and code page as eight hex digits: 0x0409 with
        // 0x04B0 gives \StringFileInfo\040904b0\ProductName.
        swprintf(key, 96, L"\\StringFileInfo\\%04x%04x\\%ls", translations->language,
                 translations->codePage, name);
        wchar_t* value = nullptr;
        UINT chars = 0;
        const bool found =
            VerQueryValueW(data.data(), key, reinterpret_cast<void**>(&value), &chars) && chars;
        std::printf("%s=%s\n", narrow(name).c_str(), found ? narrow(value).c_str() : "");
    }
    return 0;
}

// The link object is created, asked for its file interface and loaded through it; the && chain
// stops at the first step that fails. Both pointers start as null, so the clean-up releases just
// what was obtained.
int shortcut(const char* file) {
    if (FAILED(CoInitialize(nullptr))) return 1;
    IShellLinkW* link = nullptr;
    IPersistFile* persist = nullptr;
    int status = 1;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IShellLinkW, reinterpret_cast<void**>(&link))) &&
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist))) &&
        SUCCEEDED(persist->Load(widen(file).c_str(), STGM_READ))) {
        wchar_t target[MAX_PATH] = L"", icon[MAX_PATH] = L"";
        int index = -1;
        link->GetPath(target, MAX_PATH, nullptr, 0);
        link->GetIconLocation(icon, MAX_PATH, &index);
        std::printf("target=%s\nicon=%s,%d\n", narrow(target).c_str(), narrow(icon).c_str(),
                    index);
        status = 0;
    } else {
        std::printf("cannot read the shortcut %s\n", file);
    }
    // Both interfaces have to be released while COM is still initialised, so CoUninitialize comes
    // last.
    if (persist) persist->Release();
    if (link) link->Release();
    CoUninitialize();
    return status;
}

// The rich-edit box of the licence page, wherever it sits among the installer's windows.
BOOL CALLBACK findRichEdit(HWND window, LPARAM found) {
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    // Only the first 8 characters are compared, so RichEdit20W matches too. FALSE ends the
    // enumeration at the first visible match.
    if (wcsncmp(name, L"RichEdit", 8) == 0 && IsWindowVisible(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

// Called for each top-level window. It hands its own result pointer on to the child search, and
// goes on to the next window when a matching installer window does not show the box yet.
BOOL CALLBACK findInstaller(HWND window, LPARAM found) {
    wchar_t title[128] = L"";
    GetWindowTextW(window, title, 128);
    if (IsWindowVisible(window) && wcsstr(title, L"PC Zantor") != nullptr &&
        wcsstr(title, L"Setup") != nullptr) {
        EnumChildWindows(window, findRichEdit, found);
        if (*reinterpret_cast<HWND*>(found) != nullptr) return FALSE;
    }
    return TRUE;
}

// Turns CR LF, a lone CR and LF each into one LF and drops those at the end: "a\r\nb\rc\n\n"
// becomes "a\nb\nc".
std::string lineEnds(std::string text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

int licencePage(const char* file) {
    std::FILE* in = std::fopen(file, "rb");
    if (in == nullptr) return 1;
    std::string expected;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) expected.append(buffer, n);
    std::fclose(in);

    HWND box = nullptr;
    // Polls for the page, since the installer may still be starting: 300 tries with 50 ms between
    // them, about 15 seconds.
    for (int tries = 0; tries < 300 && box == nullptr; ++tries) {
        EnumWindows(findInstaller, reinterpret_cast<LPARAM>(&box));
        if (box == nullptr) Sleep(50);
    }
    if (box == nullptr) {
        std::printf("no licence page appeared\n");
        return 1;
    }
    // The box belongs to another process; the system copies the text across for WM_GETTEXT, so a
    // local buffer will do. The extra character is for the terminator, which the length leaves
    // out.
    const LRESULT length = SendMessageW(box, WM_GETTEXTLENGTH, 0, 0);
    std::wstring shown(size_t(length) + 1, L'\0');
    SendMessageW(box, WM_GETTEXT, WPARAM(shown.size()), reinterpret_cast<LPARAM>(shown.data()));
    // The reported length may exceed the text really copied, so the string is cut at its first
    // zero before the comparison.
    shown.resize(wcslen(shown.c_str()));
    const bool same = lineEnds(narrow(shown)) == lineEnds(expected);
    std::printf("licence-page=%s\n", same ? "same" : "different");
    if (!same) std::printf("shown:\n%s\n", narrow(shown).c_str());
    return same ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "version") return version(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "shortcut") return shortcut(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "licence-page") return licencePage(argv[2]);
    std::printf("usage: installer_checks version FILE | shortcut FILE.lnk | licence-page FILE\n");
    // Status 2 sets a wrong command line apart from a check that failed.
    return 2;
}
