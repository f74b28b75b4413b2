/*
 * Keeps a captioned window beside the face, with a list of tape lines and a list of registers
 * above three buttons. attach() supplies the core and the face window, and a show() that comes
 * earlier is only remembered. Otherwise show() makes the window on first use, places it with
 * follow() and fills it, and refresh() fills it again while it is visible. Clicks and Escape pass
 * through proc() to onCommand(), which hands the work to the core; closing, too, is only reported
 * to the core, and the window stays until show(false) or destroy().
 */
#include "frontends/win32/tape_window.h"

#include <string>
#include <vector>

#include "frontends/common/tape_text.h"
#include "frontends/common/windows_text.h"
#include "frontends/win32/face_scale.h"
#include "pictures/resource_ids.h"

namespace zantor {
namespace {

constexpr const char* kTapeClass = "PCZantorTape";
constexpr const char* kTapeTitle = "PC Zantor tape";
constexpr DWORD kTapeStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
// The three button ids must stay consecutive and in the order of kButtonTexts, because create()
// numbers the buttons as kCopyId + i.
constexpr int kLinesId = 1, kRegistersId = 2, kCopyId = 3, kSaveId = 4, kClearId = 5;
constexpr const char* kButtonTexts[] = {"&Copy tape", "&Save tape...", "C&lear tape"};
constexpr int kWidth = 300;        // at 96 DPI
constexpr int kMargin = 6;         // at 96 DPI
constexpr int kButtonHeight = 24;  // at 96 DPI

int atDpi(int length, HWND window) {
    return MulDiv(length, static_cast<int>(windowDpi(window)), static_cast<int>(kBaseDpi));
}

std::wstring wide(std::string_view utf8) {
    const int size = static_cast<int>(utf8.size());
    // The first call only counts the units and the second writes them. Empty or failing input
    // counts 0 and gives an empty string.
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring out(static_cast<size_t>(units > 0 ? units : 0), L'\0');
    if (units > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, out.data(), units);
    return out;
}

// The save box of comdlg32, looked up rather than imported: the exe needs Windows' own
// core DLLs only, and the box is asked for rarely. Its wide form, so that a path the ANSI code
// page cannot spell comes back whole, as the UTF-8 the file writer takes.
bool askSavePath(HWND owner, std::string& path) {
    using GetSaveFileName = BOOL(WINAPI*)(OPENFILENAMEW*);
    HMODULE library = LoadLibraryA("comdlg32.dll");
    if (library == nullptr) return false;
    const auto ask = reinterpret_cast<GetSaveFileName>(
        reinterpret_cast<void*>(GetProcAddress(library, "GetSaveFileNameW")));
    // Serves both ways: the name proposed at first, then the path chosen.
    wchar_t file[MAX_PATH] = L"tape.txt";
    OPENFILENAMEW box{};
    box.lStructSize = sizeof(box);
    box.hwndOwner = owner;
    // The filter is a list of label and pattern pairs ended by an empty string; the literal's own
    // terminator supplies that last null.
    box.lpstrFilter = L"Text files\0*.txt\0All files\0*.*\0";
    box.lpstrFile = file;
    box.nMaxFile = MAX_PATH;
    box.lpstrDefExt = L"txt";
    box.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
    // False when the function was not found, and also when the user cancels.
    const bool chosen = ask != nullptr && ask(&box);
    FreeLibrary(library);
    if (chosen) path = utf8OfWide(file, -1);
    return chosen && !path.empty();
}

}  // namespace

void TapeWindow::attach(ProgramCore& core, HWND face) {
    core_ = &core;
    face_ = face;
    // Carries out a show() that came before there was a face to stand beside.
    if (showWhenAttached_) show(true);
}

bool TapeWindow::create() {
    if (window_ != nullptr) return true;
    static bool registered = false;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!registered) {
        WNDCLASSEXA tapeClass{};
        tapeClass.cbSize = sizeof(tapeClass);
        tapeClass.lpfnWndProc = proc;
        tapeClass.hInstance = instance;
        tapeClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
        tapeClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        tapeClass.lpszClassName = kTapeClass;
        registered = RegisterClassExA(&tapeClass) != 0;
        if (!registered) return false;
    }
    // The face is the owner, which keeps this window above it. Messages sent during this call find
    // no user data yet, so proc() sees a null self.
    window_ = CreateWindowExA(0, kTapeClass, kTapeTitle, kTapeStyle, 0, 0, 1, 1, face_, nullptr,
                              instance, this);
    if (window_ == nullptr) return false;
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    const DWORD list = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP |
                       LBS_NOINTEGRALHEIGHT | LBS_NOTIFY;
    lines_ = CreateWindowExW(0, L"LISTBOX", L"Tape", list, 0, 0, 1, 1, window_,
                             reinterpret_cast<HMENU>(kLinesId), instance, nullptr);
    registers_ = CreateWindowExW(0, L"LISTBOX", L"Registers", list | LBS_USETABSTOPS, 0, 0, 1, 1,
                                 window_, reinterpret_cast<HMENU>(kRegistersId), instance, nullptr);
    // The values in one column, past the longest name ("BEG/END"), in dialog units.
    const int valueColumn = 44;
    // One tab stop for the whole list; fill() puts a tab between each name and its value.
    SendMessageW(registers_, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&valueColumn));
    for (int i = 0; i < 3; ++i) {
        buttons_[i] = CreateWindowExA(
            0, "BUTTON", kButtonTexts[i], WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0,
            1, 1, window_, reinterpret_cast<HMENU>(kCopyId + i), instance, nullptr);
    }
    auto* font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    for (HWND child : {lines_, registers_, buttons_[0], buttons_[1], buttons_[2]}) {
        // Controls start out with the old system font until they are given another.
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    return true;
}

void TapeWindow::show(bool shown) {
    if (face_ == nullptr) {
        showWhenAttached_ = shown;
        return;
    }
    if (!shown) {
        if (window_ != nullptr) ShowWindow(window_, SW_HIDE);
        return;
    }
    if (!create()) return;
    follow();
    // A count the tape is not expected to reach, so fill() rebuilds the lines even if the tape has
    // not changed since the last showing.
    shownChanges_ = ~uint64_t{0};
    fill();
    // Shown without taking the keyboard: the face keeps it, as with the key tips.
    ShowWindow(window_, SW_SHOWNOACTIVATE);
}

void TapeWindow::follow() {
    if (window_ == nullptr || face_ == nullptr) return;
    RECT face{};
    GetWindowRect(face_, &face);
    const int width = atDpi(kWidth, face_);
    const int height = face.bottom - face.top;
    HMONITOR monitor = MonitorFromWindow(face_, MONITOR_DEFAULTTONEAREST);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    // Stands in when the monitor cannot be queried: its right edge makes the test below choose the
    // right side.
    RECT work{face.left, face.top, face.right + width, face.bottom};
    if (GetMonitorInfoA(monitor, &info)) work = info.rcWork;
    // To the right of the face if the whole width fits there, else to the left. With a width of
    // 300 and a work area ending at 1600, a face from 100 to 500 puts the window at 500; a face
    // from 1000 to 1400 would need 1700, so the window goes to 700.
    const int x = face.right + width <= work.right ? face.right : face.left - width;
    SetWindowPos(window_, nullptr, x, face.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    layOut();
}

void TapeWindow::layOut() {
    RECT area{};
    GetClientRect(window_, &area);
    const int margin = atDpi(kMargin, window_);
    const int buttonHeight = atDpi(kButtonHeight, window_);
    const int width = area.right - 2 * margin;
    // Three margins: above the lists, between them and the buttons, and below the buttons. The one
    // between the two lists comes out of the registers' share.
    const int listsHeight = area.bottom - buttonHeight - 3 * margin;
    // A client height of 400 at 96 DPI leaves 358 for the lists: 214 for the lines and 138 for the
    // registers, with a margin of 6 between them.
    const int linesHeight = listsHeight * 3 / 5;
    MoveWindow(lines_, margin, margin, width, linesHeight, TRUE);
    MoveWindow(registers_, margin, 2 * margin + linesHeight, width,
               listsHeight - linesHeight - margin, TRUE);
    // A client width of 300 gives a row of 288 and buttons of 92, starting at 6, 104 and 202.
    const int buttonWidth = (width - 2 * margin) / 3;
    for (int i = 0; i < 3; ++i) {
        MoveWindow(buttons_[i], margin + i * (buttonWidth + margin),
                   area.bottom - margin - buttonHeight, buttonWidth, buttonHeight, TRUE);
    }
}

void TapeWindow::refresh() {
    // A hidden window is left stale, since show() fills it before it appears again.
    if (window_ != nullptr && IsWindowVisible(window_)) fill();
}

void TapeWindow::fill() {
    const Calculator* calculator = core_ != nullptr ? core_->calculator() : nullptr;
    if (calculator == nullptr || window_ == nullptr) return;
    const uint64_t changes = calculator->tape ? calculator->tape->changes() : 0;
    // The lines are rebuilt only when the tape's change count has moved, which also leaves the
    // user's scrolling and selection alone. The registers below have no such count and are rebuilt
    // each time.
    if (changes != shownChanges_) {
        shownChanges_ = changes;
        // Drawing is off while the list is emptied and refilled, which avoids flicker; the list
        // must be invalidated afterwards to show the result.
        SendMessageW(lines_, WM_SETREDRAW, FALSE, 0);
        SendMessageW(lines_, LB_RESETCONTENT, 0, 0);
        if (calculator->tape) {
            for (int i = 0; i < calculator->tape->size(); ++i) {
                const std::wstring line = wide(tapeLineText(*calculator->tape, i));
                SendMessageW(lines_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
            }
        }
        // The newest line in view, and chosen, so a reader lands on it.
        const LRESULT count = SendMessageW(lines_, LB_GETCOUNT, 0, 0);
        if (count > 0) {
            SendMessageW(lines_, LB_SETCURSEL, static_cast<WPARAM>(count - 1), 0);
            SendMessageW(lines_, LB_SETTOPINDEX, static_cast<WPARAM>(count - 1), 0);
        }
        SendMessageW(lines_, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(lines_, nullptr, TRUE);
    }
    SendMessageW(registers_, WM_SETREDRAW, FALSE, 0);
    // The selection is kept by row number across the rebuild; with none chosen this is negative
    // and nothing is selected again.
    const LRESULT chosen = SendMessageW(registers_, LB_GETCURSEL, 0, 0);
    SendMessageW(registers_, LB_RESETCONTENT, 0, 0);
    for (const RegisterRow& row : core_->registers().rows()) {
        const std::wstring line = wide(std::string(row.name) + "\t" + row.value);
        SendMessageW(registers_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    }
    if (chosen >= 0) SendMessageW(registers_, LB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
    SendMessageW(registers_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(registers_, nullptr, TRUE);
}

// Gives the window a dialog's keys, such as Tab between controls, button mnemonics and Escape.
// True means the message has been dealt with and must not be dispatched again.
bool TapeWindow::takesDialogMessage(MSG& message) {
    return window_ != nullptr && IsWindowVisible(window_) &&
           (message.hwnd == window_ || IsChild(window_, message.hwnd)) &&
           IsDialogMessageW(window_, &message);
}

void TapeWindow::destroy() {
    // The lists and buttons are children and go with the window. With window_ null again, create()
    // would build a new one.
    if (window_ != nullptr) DestroyWindow(window_);
    window_ = lines_ = registers_ = nullptr;
}

void TapeWindow::onCommand(int id) {
    if (core_ == nullptr) return;
    switch (id) {
        case kCopyId:
            core_->copyTape();
            break;
        case kSaveId:
            // A failure is the core's to tell, in a box.
            if (std::string path; askSavePath(window_, path)) core_->saveTape(path);
            break;
        case kClearId:
            core_->runCommand(IDM_CLEAR_TAPE);
            break;
        case IDCANCEL:  // Escape
            // Only tells the core; the window does not hide itself here.
            core_->tapeClosed();
            break;
        default:
            break;
    }
}

LRESULT CALLBACK TapeWindow::proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<TapeWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    switch (message) {
        case WM_COMMAND:
            // BN_CLICKED is 0, which Escape's IDCANCEL carries too. The lists' notifications have
            // other codes, and this test keeps them out: the registers list has id 2, the same
            // value as IDCANCEL, and selecting a row would otherwise close the tape.
            if (self != nullptr && HIWORD(wParam) == BN_CLICKED) self->onCommand(LOWORD(wParam));
            return 0;
        case WM_CLOSE:  // the close box, Alt+F4
            if (self != nullptr && self->core_ != nullptr) self->core_->tapeClosed();
            // Not passed on to the default handling, which would destroy the window.
            return 0;
        case WM_SIZE:
            // A size message can come before the lists exist, when there is nothing to lay out.
            if (self != nullptr && self->lines_ != nullptr) self->layOut();
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace zantor
