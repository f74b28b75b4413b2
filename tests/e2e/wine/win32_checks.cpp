// Opens zantor.exe as a data file and checks the resources its .rc compiled into it against
// the templates they must have: the strings, the menu, the 27 accelerators of the shared
// table, both dialogs control by control, the licence text byte for byte, every bitmap, the
// icon, the version and the manifest. Then runs both dialogs with their procedures
// (dialog_check.cpp).
// Run under Wine:  wine zantor-win32-checks.exe ZANTOR.EXE LICENCE.TXT
// Prints "ok" or "not ok" per check; exit code 1 when any failed.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "frontends/common/about_text.h"
#include "frontends/common/accelerators.h"
#include "pictures/resource_ids.h"
#include "tests/e2e/wine/dialog_check.h"
#include "tests/e2e/wine/popup_menu_check.h"

namespace zantor::checks {

// Shared by the checks in the other test sources through report(), which is the only place that
// raises it; main() reads it once at the end to choose the exit code.
int failures = 0;

// `detail` is printed only on failure, so callers pass the value they found without first testing
// the outcome. A failure is counted and the run goes on, so one run lists every mismatch it
// reaches.
void report(bool good, const std::string& what, const std::string& detail) {
    if (good) {
        std::printf("ok - %s\n", what.c_str());
    } else {
        std::printf("not ok - %s%s%s\n", what.c_str(), detail.empty() ? "" : ": ", detail.c_str());
        ++failures;
    }
}

}  // namespace zantor::checks

namespace {

using zantor::checks::report;

// A view into the loaded module, not a copy: it owns nothing and its pointer is good only until
// main() calls FreeLibrary. The default, null with size 0, stands for a resource that was not
// found.
struct Bytes {
    const uint8_t* data = nullptr;
    size_t size = 0;
};

// `type` may be a predefined type such as RT_DIALOG or a name such as "TXT". A missing resource
// gives an empty view instead of an error, so callers have to notice size 0 themselves. What
// LockResource returns needs no unlocking or freeing.
Bytes resource(HMODULE module, int id, LPCSTR type) {
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), type);
    if (found == nullptr) return {};
    HGLOBAL loaded = LoadResource(module, found);
    if (loaded == nullptr) return {};
    return Bytes{static_cast<const uint8_t*>(LockResource(loaded)), SizeofResource(module, found)};
}

// A missing string leaves the zeroed buffer as it was and comes back empty, which then fails the
// caller's comparison. Texts longer than 255 characters are cut.
std::string loadString(HMODULE module, int id) {
    char text[256] = {};
    LoadStringA(module, id, text, sizeof(text));
    return text;
}

// --- Dialog templates --------------------------------------------------------------------

// Reads a dialog template (DLGTEMPLATE, the form DIALOG statements compile to).
class TemplateReader {
  public:
    explicit TemplateReader(Bytes bytes) : bytes_(bytes) {}
    bool failed() const { return failed_; }

    // All reading goes through here, so this is the one bounds check. Past the end it returns 0
    // and leaves the position alone; `failed_` is never cleared, so a caller can read a whole run
    // of fields and ask failed() once afterwards.
    uint16_t word() {
        if (at_ + 2 > bytes_.size) {
            failed_ = true;
            return 0;
        }
        uint16_t w = uint16_t(bytes_.data[at_] | bytes_.data[at_ + 1] << 8);
        at_ += 2;
        return w;
    }
    // The low word is stored first: 0x00C0 then 0x00C8 gives 0x00C800C0. The two reads are
    // separate statements because C++ does not fix the order in which the operands of | are
    // evaluated.
    uint32_t dword() {
        uint32_t low = word();
        return low | uint32_t(word()) << 16;
    }
    // Positions are signed in the template: the word 0xFFFF is -1.
    int16_t shortValue() { return static_cast<int16_t>(word()); }
    std::string text() {  // a zero-terminated UTF-16 string, kept to its ASCII part
        std::string s;
        // A read past the end yields 0, which also ends the loop, so an unterminated string cannot
        // run on. Each UTF-16 unit outside ASCII becomes one '?'.
        for (uint16_t c = word(); c != 0 && !failed_; c = word()) s += c < 128 ? char(c) : '?';
        return s;
    }
    // A name that is either an ordinal (0xFFFF, n) or a string: "#n" for an ordinal.
    std::string nameOrOrdinal() {
        uint16_t first = word();
        // A single zero word means no name, and it has been consumed by now. A failed read also
        // lands here, since word() returns 0 for it.
        if (first == 0) return "";
        if (first == 0xFFFF) {
            std::string ordinal = "#";
            ordinal += std::to_string(word());
            return ordinal;
        }
        // The word just read was the string's first character, so it is put back for text() to
        // read again. Stepping back is right because a nonzero word means the position did advance
        // by 2.
        at_ -= 2;
        return text();
    }
    // Rounds the offset up to a multiple of 4, counted from the start of the resource: 18 becomes
    // 20, and 20 stays 20.
    void alignToDword() { at_ = (at_ + 3) & ~size_t{3}; }
    // Moves without looking at the size; word() makes that test at the next read.
    void skip(size_t n) { at_ += n; }

  private:
    Bytes bytes_;
    size_t at_ = 0;
    bool failed_ = false;
};

// One control as the template holds it, before any window exists. `className` and `text` are in
// the form nameOrOrdinal() gives, so a predefined class or an icon reads as "#" and a number.
struct Control {
    uint32_t style = 0;
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    uint16_t id = 0;
    std::string className;
    std::string text;
};

// `pointSize` and `font` stay 0 and empty when the template's style lacks DS_SETFONT. The controls
// keep the template's order, which checkDialog() relies on.
struct Dialog {
    uint32_t style = 0;
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    std::string caption;
    uint16_t pointSize = 0;
    std::string font;
    std::vector<Control> controls;
};

// The template has no field offsets, so the reads must follow its layout exactly, including the
// values that are thrown away. On false, `dialog` may be partly filled and should not be used. An
// empty view fails at the first read and so returns false.
bool readDialog(Bytes bytes, Dialog& dialog) {
    TemplateReader r(bytes);
    dialog.style = r.dword();
    // An extended template starts with the words 1 and 0xFFFF, which read together as 0xFFFF0001.
    // Its fields come in another order, so reading on would give nonsense.
    if ((dialog.style & 0xFFFF0000u) == 0xFFFF0000u) return false;  // an extended template
    r.dword();                                                      // extended style
    const uint16_t count = r.word();
    dialog.x = r.shortValue();
    dialog.y = r.shortValue();
    dialog.cx = r.shortValue();
    dialog.cy = r.shortValue();
    r.nameOrOrdinal();  // menu
    r.nameOrOrdinal();  // class
    dialog.caption = r.text();
    // The size and face name are in the template only when this bit is set. Reading them
    // regardless would shift every control after them.
    if (dialog.style & DS_SETFONT) {
        dialog.pointSize = r.word();
        dialog.font = r.text();
    }
    // Stopping on failure keeps a wrong count from adding thousands of empty controls once the
    // data has run out.
    for (uint16_t i = 0; i < count && !r.failed(); ++i) {
        // Each control starts on a 32-bit boundary, but the strings before it are made of 16-bit
        // units and can end 2 bytes short of one.
        r.alignToDword();
        Control c;
        c.style = r.dword();
        // The control's extended style, which no check looks at.
        r.dword();
        c.x = r.shortValue();
        c.y = r.shortValue();
        c.cx = r.shortValue();
        c.cy = r.shortValue();
        c.id = r.word();
        c.className = r.nameOrOrdinal();
        c.text = r.nameOrOrdinal();
        r.skip(r.word());  // creation data
        dialog.controls.push_back(c);
    }
    return !r.failed();
}

// The predefined classes by ordinal; a class given by name counts as its ordinal.
std::string classOrdinal(const std::string& name) {
    // Window class names ignore case, so "Button" becomes "BUTTON" and then "#128". A name that is
    // already an ordinal has no letters to change and is returned as it came.
    std::string upper;
    for (char ch : name) upper += static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
    if (upper == "BUTTON") return "#128";
    if (upper == "EDIT") return "#129";
    if (upper == "STATIC") return "#130";
    return name;
}

// One row per control, in the template's order. The test is (style found & styleMask) == style, so
// a bit set in `style` but absent from `styleMask` can never match, while bits outside the mask
// are ignored.
struct ExpectedControl {
    uint16_t id;
    const char* className;  // "#128" button, "#129" edit, "#130" static
    const char* text;       // nullptr: any non-empty text
    int16_t x, y, cx, cy;
    uint32_t styleMask;  // the bits of the style that must be as given
    uint32_t style;
};

// SS_LEFT is 0, so a left-aligned static can't be recognised by testing for a bit; the whole type
// field has to be masked out and compared.
constexpr uint32_t kAlignMask = SS_TYPEMASK;  // the static's kind: left, centre, icon ...

void checkDialog(HMODULE module, int id, const char* caption, int16_t x, int16_t y, int16_t cx,
                 int16_t cy, const std::vector<ExpectedControl>& expected) {
    const std::string name = "dialog " + std::to_string(id);
    Dialog d;
    // Without a readable template there is nothing to compare, so this counts as one failure
    // instead of one for every field.
    if (!readDialog(resource(module, id, RT_DIALOG), d)) {
        report(false, name + " is a readable dialog template");
        return;
    }
    char style[16];
    std::snprintf(style, sizeof(style), "0x%08lX", static_cast<unsigned long>(d.style));
    // Compared whole, with no mask: WS_CAPTION 0x00C00000, WS_SYSMENU 0x00080000, DS_MODALFRAME
    // 0x80 and DS_SETFONT 0x40 add up to 0x00C800C0, and one further bit fails the check.
    report(d.style == 0x00C800C0u, name + " style: caption, system menu, modal frame, font", style);
    report(d.caption == caption, name + " caption \"" + caption + "\"", d.caption);
    report(d.pointSize == 8 && d.font == "Arial", name + " font 8-point Arial",
           std::to_string(d.pointSize) + " " + d.font);
    report(d.x == x && d.y == y && d.cx == cx && d.cy == cy,
           name + " placed at (" + std::to_string(x) + ", " + std::to_string(y) + "), " +
               std::to_string(cx) + " x " + std::to_string(cy));
    report(d.controls.size() == expected.size(),
           name + " has " + std::to_string(expected.size()) + " controls",
           std::to_string(d.controls.size()));
    // Goes only as far as the shorter list. A difference in number has been reported just above,
    // and the controls both lists have are still compared by position.
    for (size_t i = 0; i < expected.size() && i < d.controls.size(); ++i) {
        const ExpectedControl& e = expected[i];
        const Control& c = d.controls[i];
        // The cast shows the id 0xFFFF as -1 in the check's name; the detail of the id check
        // prints the unsigned value, 65535.
        const std::string what = name + " control " + std::to_string(i + 1) + " (id " +
                                 std::to_string(static_cast<int16_t>(e.id)) + ")";
        report(c.id == e.id, what + ": id", std::to_string(c.id));
        report(classOrdinal(c.className) == e.className, what + ": class", c.className);
        if (e.text != nullptr) {
            report(c.text == e.text, what + ": text \"" + e.text + "\"", c.text);
        } else {
            report(!c.text.empty(), what + ": has a text");
        }
        report(c.x == e.x && c.y == e.y && c.cx == e.cx && c.cy == e.cy, what + ": position",
               std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.cx) +
                   " x " + std::to_string(c.cy));
        char got[16];
        std::snprintf(got, sizeof(got), "0x%08lX", static_cast<unsigned long>(c.style));
        report((c.style & e.styleMask) == e.style, what + ": style", got);
    }
}

void checkDialogs(HMODULE module) {
    const uint32_t all = 0xFFFFFFFFu;
    const uint32_t visibleChild = WS_CHILD | WS_VISIBLE;
    // The first control is a static whose text is an ordinal, so nameOrOrdinal() gives "#107", the
    // number of the icon group checkIconAndVersion() looks for.
    checkDialog(module, IDD_ABOUT, "About", 22, 17, 154, 149,
                {
                    {2, "#130", "#107", 14, 9, 20, 20, all, 0x50000003u},
                    {0xFFFF, "#130", "PC Zantor simulator", 37, 9, 79, 8,
                     visibleChild | kAlignMask | SS_NOPREFIX, visibleChild | SS_LEFT | SS_NOPREFIX},
                    {0xFFFF, "#130", zantor::about::kContact, 14, 74, 124, 45,
                     visibleChild | kAlignMask, visibleChild | SS_CENTER},
                    {IDOK, "#128", "OK", 61, 127, 30, 11, visibleChild | BS_TYPEMASK,
                     visibleChild | BS_DEFPUSHBUTTON},
                    {0xFFFF, "#130", "Version 1.0", 37, 19, 79, 8, visibleChild | kAlignMask,
                     visibleChild | SS_LEFT},
                    {IDC_BUILD, "#130", "Build", 37, 30, 79, 8, visibleChild | kAlignMask,
                     visibleChild | SS_LEFT},
                });
    checkDialog(module, IDD_LICENCE, "Licence agreement", 22, 17, 162, 157,
                {
                    {IDC_LICENCE_OK, "#128", "OK", 57, 139, 48, 12, visibleChild | BS_TYPEMASK,
                     visibleChild | BS_DEFPUSHBUTTON},
                    {IDC_LICENCE_TEXT, "#129", "", 3, 23, 153, 108, all, 0x50A10844u},
                });
}

// --- Menu, accelerators, strings ---------------------------------------------------------

std::string menuText(HMENU menu, UINT position) {
    // The text keeps its "&" mnemonic mark, which the expected texts therefore include.
    char text[128] = {};
    GetMenuStringA(menu, position, text, sizeof(text), MF_BYPOSITION);
    return text;
}

void checkMenu(HMODULE module) {
    HMENU menu = LoadMenuA(module, MAKEINTRESOURCEA(IDM_ZANTOR));
    report(menu != nullptr, "menu 109 loads");
    if (menu == nullptr) return;
    report(GetMenuItemCount(menu) == 2, "menu 109 has two top-level entries");
    report(menuText(menu, 0) == "&File", "its first entry is the popup \"&File\"",
           menuText(menu, 0));
    report(GetMenuItemID(menu, 1) == IDM_HELP && menuText(menu, 1) == "&Help",
           "its second entry is \"&Help\", command 65535", menuText(menu, 1));
    // The popup belongs to `menu`: the DestroyMenu call at the end frees both, so it must not be
    // destroyed on its own.
    HMENU popup = GetSubMenu(menu, 0);
    report(popup != nullptr && GetMenuItemCount(popup) == 4, "the popup has four entries");
    if (popup != nullptr) {
        struct Item {
            UINT id;
            const char* text;
        };
        const Item items[] = {{IDM_ABOUT, "&About ..."},
                              {IDM_LICENCE, "Licence agreement ..."},
                              {0, ""},
                              {IDM_EXIT, "E&xit"}};
        for (UINT i = 0; i < 4; ++i) {
            // Starting from zero matters if the entry does not exist: the type then shows no
            // separator and the id matches no command, so the check fails.
            MENUITEMINFOA info{};
            info.cbSize = sizeof(info);
            info.fMask = MIIM_FTYPE | MIIM_ID;
            GetMenuItemInfoA(popup, i, TRUE, &info);
            const bool separator = (info.fType & MFT_SEPARATOR) != 0;
            const bool good = items[i].id == 0 ? separator
                                               : !separator && info.wID == items[i].id &&
                                                     menuText(popup, i) == items[i].text;
            report(good,
                   std::string("popup entry ") + std::to_string(i + 1) + ": " +
                       (items[i].id == 0 ? "a separator" : items[i].text),
                   menuText(popup, i));
        }
    }
    DestroyMenu(menu);
}

void checkAccelerators(HMODULE module) {
    Bytes bytes = resource(module, IDA_ZANTOR, RT_ACCELERATOR);
    // Each entry of the resource: flags, key, command, padding, as 16-bit words.
    const size_t count = bytes.size / 8;
    // The count comes from the size alone: 27 entries of 8 bytes are 216 bytes.
    report(count == zantor::kAccelerators.size(), "accelerator table 109 has 27 entries",
           std::to_string(count));
    // Entry i is compared with kAccelerators[i], so the resource must keep the shared table's
    // order as well as its contents.
    for (size_t i = 0; i < count && i < zantor::kAccelerators.size(); ++i) {
        const uint8_t* p = bytes.data + 8 * i;
        const unsigned flags = p[0] & 0x7F;  // 0x80 only marks the last entry
        const unsigned key = unsigned(p[2] | p[3] << 8);
        const unsigned command = unsigned(p[4] | p[5] << 8);
        const zantor::Accelerator& a = zantor::kAccelerators[i];
        // A virtual key without Alt must have FVIRTKEY 1 + FNOINVERT 2 = 3; with Alt, 0x10 more,
        // 0x13. FSHIFT and FCONTROL are never expected, so an entry carrying either fails.
        const unsigned wantFlags = FNOINVERT |
                                   (a.kind == zantor::AcceleratorKind::VirtualKey ? FVIRTKEY : 0) |
                                   (a.alt ? FALT : 0);
        report(flags == wantFlags && key == a.code && command == a.command,
               std::string("accelerator ") + a.name + " gives command " + std::to_string(a.command),
               "flags " + std::to_string(flags) + " key " + std::to_string(key) + " command " +
                   std::to_string(command));
    }
    // Testing `count` first keeps count - 1 from wrapping round on an empty table. With 27 entries
    // the byte read is at offset 208.
    const bool lastMarked = count != 0 && (bytes.data[8 * (count - 1)] & 0x80) != 0;
    report(lastMarked, "the last accelerator ends the table");
}

void checkStrings(HMODULE module) {
    // dpi_message.c and msaa_probe.c look the calculator's window up by this same title and the
    // class name below.
    report(loadString(module, IDS_TITLE) == "PC Zantor", "string 103 is the title");
    report(loadString(module, IDS_CANT_CREATE) == "Can't create calculator!",
           "string 106 is the start-up error");
    report(loadString(module, IDS_CLASS) == "PCZantor", "string 109 is the class name");
}

// --- Pictures, icon, licence, version ----------------------------------------------------

void checkBitmaps(HMODULE module) {
    struct Picture {
        int id;
        int32_t width, height;
    };
    const Picture pictures[] = {
        {IDB_FACE, 314, 560}, {IDB_AMORT, 59, 80},    {IDB_SHIFT, 36, 9},    {IDB_STATS, 38, 9},
        {IDB_BEGIN, 40, 9},   {IDB_PEND, 36, 9},      {IDB_INPUT, 40, 9},    {IDB_BATTERY, 29, 9},
        {IDB_ERROR, 60, 96},  {IDB_CASHFLOW, 55, 48}, {IDB_GLYPHS, 476, 32},
    };
    for (const Picture& p : pictures) {
        Bytes b = resource(module, p.id, RT_BITMAP);
        BITMAPINFOHEADER h{};
        // A resource too short for the header leaves `h` all zero, and the biSize test then fails.
        // Copying also avoids reading the header through a pointer of another type.
        if (b.size >= sizeof(h)) std::memcpy(&h, b.data, sizeof(h));
        // The resource must begin with the 40-byte info header itself; with a file header in
        // front, its "BM" would be read as part of biSize. The height must be positive, which
        // means rows stored bottom up.
        report(h.biSize == 40 && h.biWidth == p.width && h.biHeight == p.height &&
                   h.biBitCount == 8 && h.biCompression == BI_RGB,
               "bitmap " + std::to_string(p.id) + " is an 8-bit " + std::to_string(p.width) +
                   " x " + std::to_string(p.height) + " picture without a file header");
    }
}

// Returns the file's own bytes, not the resource's, and does so even when the two differ. Being a
// copy, they outlive the module, which main() frees before it uses them.
std::vector<uint8_t> checkLicence(HMODULE module, const char* licencePath) {
    Bytes text = resource(module, IDR_LICENCE, "TXT");
    std::vector<uint8_t> file;
    // Binary mode, because text mode on Windows would turn CR LF into LF and the comparison is
    // byte for byte.
    if (FILE* f = std::fopen(licencePath, "rb")) {
        uint8_t buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof(buffer), f)) > 0) {
            file.insert(file.end(), buffer, buffer + n);
        }
        std::fclose(f);
    }
    report(!file.empty(), std::string("the licence file can be read: ") + licencePath);
    // The sizes are compared first, so memcmp runs only when both sides have the same length and
    // can't read past the shorter one.
    report(text.size == file.size() && std::memcmp(text.data, file.data(), file.size()) == 0,
           "resource 150 of type TXT is the licence text byte for byte",
           std::to_string(text.size) + " bytes against " + std::to_string(file.size()));
    return file;
}

void checkIconAndVersion(HMODULE module) {
    report(resource(module, IDI_ZANTOR, RT_GROUP_ICON).size != 0, "icon group 107 is present");
    Bytes version = resource(module, 1, RT_VERSION);
    VS_FIXEDFILEINFO fixed{};
    bool found = false;
    // The fixed part follows the "VS_VERSION_INFO" key, aligned to 32 bits.
    for (size_t at = 0; at + sizeof(fixed) <= version.size; at += 4) {
        // Looks for the signature at every fourth byte instead of working out the key's length and
        // padding. The loop's condition keeps the copy inside the resource.
        std::memcpy(&fixed, version.data + at, sizeof(fixed));
        if (fixed.dwSignature == 0xFEEF04BDu) {
            found = true;
            break;
        }
    }
    // `found` has to be tested too: after an unsuccessful search `fixed` still holds the last
    // bytes tried. The high word of dwFileVersionMS is the major version, so 0x00010000 gives 1;
    // the minor version is not checked.
    report(found && HIWORD(fixed.dwFileVersionMS) == 1 && fixed.dwFileType == VFT_APP,
           "the version resource says version 1 of an application");
}

// The manifest the loader reads: per-monitor DPI awareness (v2 first, then v1; and the older
// setting for systems before either), every system from Vista to 10 and 11 named as supported.
void checkManifest(HMODULE module) {
    const Bytes manifest = resource(module, 1, RT_MANIFEST);
    const std::string text(reinterpret_cast<const char*>(manifest.data), manifest.size);
    report(!text.empty(), "manifest 1 is present");
    // Plain text search with no XML parsing, so spacing, letter case and quotes in the manifest
    // must be exactly as in the pieces searched for.
    auto has = [&](const char* part) { return text.find(part) != std::string::npos; };
    // The ">" in front and the closing tag behind pin the element's whole content; a plain "true"
    // would not match.
    report(has(">true/pm</dpiAware>"), "the manifest declares dpiAware true/pm");
    report(has(">PerMonitorV2, PerMonitor</dpiAwareness>"),
           "the manifest declares dpiAwareness PerMonitorV2, then PerMonitor");
    const char* systems[][2] = {{"Vista", "{e2011457-1546-43c5-a5fe-008deee3d3f0}"},
                                {"7", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"},
                                {"8", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"},
                                {"8.1", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}"},
                                {"10 and 11", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}};
    for (const auto& system : systems) {
        report(has((std::string("<supportedOS Id=\"") + system[1] + "\"/>").c_str()),
               std::string("the manifest names Windows ") + system[0] + " as supported");
    }
    report(!has("Microsoft.Windows.Common-Controls"),
           "the manifest asks for no other common controls than the system's default");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zantor-win32-checks ZANTOR.EXE LICENCE.TXT\n");
        return 2;
    }
    // Opened as data, the program's code does not run and only its resources can be reached.
    HMODULE module = LoadLibraryExA(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr) {
        std::printf("not ok - %s opens as a data file\n", argv[1]);
        // Every later check needs the module, so the run ends here with its own "not ok" line,
        // without going through report().
        return 1;
    }
    checkStrings(module);
    checkMenu(module);
    zantor::checks::checkPopupMenu(module);
    checkAccelerators(module);
    checkDialogs(module);
    checkBitmaps(module);
    checkIconAndVersion(module);
    checkManifest(module);
    const std::vector<uint8_t> licence = checkLicence(module, argv[2]);
    // Every Bytes view taken from the module is invalid from here on. The dialog checks that
    // follow need only the licence copy, as they open the dialogs from this program's own
    // resources.
    FreeLibrary(module);
    zantor::checks::checkDialogBehaviour(licence);
    std::fflush(stdout);
    // Reduced to 0 or 1 instead of returning the count, since where an exit status keeps only 8
    // bits, 256 failures would read as 0.
    return zantor::checks::failures == 0 ? 0 : 1;
}
