// Program entry: one copy only, one program core, one window, one message loop.
#include <windows.h>

#include <optional>

#include "frontends/common/window_size.h"
#include "frontends/win32/face_scale.h"
#include "frontends/win32/main_window.h"
#include "frontends/win32/module_resources.h"
#include "pictures/resource_ids.h"

namespace zantor {
namespace {

// The class name as a wide string: its text is ASCII.
struct WideText {
    WCHAR text[kTextBufferSize] = {};
    explicit WideText(const char* ascii) {
        MultiByteToWideChar(CP_ACP, 0, ascii, -1, text, kTextBufferSize);
    }
};

// A Unicode window class, so that WM_CHAR brings every character the keyboard types, not
// only those of the ANSI code page.
void registerWindowClass(HINSTANCE instance) {
    Application& app = application();
    const WideText className(app.className);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = mainWindowProc;
    windowClass.hInstance = instance;
    // The application's icon, its own drawing at both sizes (IDI_ZANTOR is the About box's).
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_APPLICATION_ICON));
    windowClass.hIconSm = static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(IDI_APPLICATION_ICON), IMAGE_ICON,
                   GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = className.text;
    RegisterClassExW(&windowClass);  // a failure shows up as a window that cannot be created
}

// Another copy's window, found by class name and title together, is brought forward.
bool anotherCopyRunning() {
    Application& app = application();
    HWND other = FindWindowA(app.className, app.title);
    if (other == nullptr) return false;
    // Its open dialog, if it has one, else the window itself; asked first, since activating
    // the window makes it its own last active popup again.
    HWND popup = GetLastActivePopup(other);
    // Handed over with its lowest bit set, the form older Windows programs pass here; the
    // plain handle then raises the window in any case.
    SetForegroundWindow(reinterpret_cast<HWND>(reinterpret_cast<ULONG_PTR>(other) | 1));
    BringWindowToTop(other);
    // Some systems do not honour that form, or activate the window itself and so hand the
    // keyboard past its modal dialog to a window that takes no input. The dialog comes last.
    SetForegroundWindow(popup);
    return true;
}

// The work area of the monitor nearest the kept place, or the primary one's.
RECT workAreaFor(const std::optional<Point>& kept) {
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    if (!kept) return work;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    HMONITOR nearest = MonitorFromPoint(POINT{kept->x, kept->y}, MONITOR_DEFAULTTONEAREST);
    return nearest != nullptr && GetMonitorInfoA(nearest, &monitor) ? monitor.rcWork : work;
}

bool startInstance(HINSTANCE instance, int showCommand) {
    static ModuleResources resources(instance);
    Application& app = application();
    if (anotherCopyRunning()) return false;
    app.instance = instance;
    // A missing picture shows the error box; a kept machine that does not load is moved
    // aside, the start is fresh and a box says so once the window is there.
    if (!app.core.start(resources)) {
        app.host.showWaitingBoxes();  // the error box, with no window to own it
        return false;
    }

    RECT work = workAreaFor(app.core.keptPlace());
    const int scale = faceScaleForDpi(systemDpi());
    const int width = kWindowWidth * scale, height = kWindowHeight * scale;
    const Point at = app.core.startPosition(Rect{work.left, work.top, work.right, work.bottom},
                                            width, height, scale);
    HWND window =
        CreateWindowExW(0, WideText(app.className).text, WideText(app.title).text, kMainWindowStyle,
                        at.x, at.y, width, height, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) return false;
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    return true;
}

int run(HINSTANCE instance, int showCommand) {
    Application& app = application();
    LoadStringA(instance, IDS_TITLE, app.title, kTextBufferSize);
    LoadStringA(instance, IDS_CLASS, app.className, kTextBufferSize);
    registerWindowClass(instance);
    if (!startInstance(instance, showCommand)) return 0;

    HACCEL accelerators = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(IDA_ZANTOR));
    MSG message{};
    BOOL got = 0;
    // GetMessage gives -1 on failure; that ends the loop too rather than spinning. The wide
    // calls keep the characters of the Unicode window wide on their way.
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
        // The tape window's Tab, Shift+Tab and Escape go between its own controls.
        if (app.tapeWindow.takesDialogMessage(message)) continue;
        if (accelerators != nullptr &&
            TranslateAcceleratorW(message.hwnd, accelerators, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return got == 0 ? static_cast<int>(message.wParam) : 0;
}

}  // namespace
}  // namespace zantor

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand) {
    (void)previous;
    (void)commandLine;
    return zantor::run(instance, showCommand);
}
