#include "frontends/win32/main_window.h"

#include "frontends/win32/accessible_face.h"
#include "frontends/win32/clipboard.h"
#include "frontends/win32/face_scale.h"
#include "frontends/win32/gdi_canvas.h"
#include "frontends/win32/palette_messages.h"
#include "frontends/win32/popup_menu.h"
#include "pictures/resource_ids.h"

namespace zantor {
namespace {

LRESULT onCreate(HWND window) {
    Application& app = application();
    app.scale = faceScaleForDpi(windowDpi(window));
    fitWindowToFace(window, app.instance, app.scale, nullptr, false);
    app.resourceMenu = LoadMenuA(app.instance, MAKEINTRESOURCEA(IDM_ZANTOR));
    rebuildContextMenu(app);
    app.tapeWindow.attach(app.core, window);
    ShowWindow(window, SW_SHOW);
    app.host.attach(window);  // the display's tick starts
    UpdateWindow(window);
    return 0;
}

void onDestroy() {
    Application& app = application();
    disconnectAccessibleFace();
    app.keyTip.destroy();
    app.core.end();  // every close ends here: the kept machine is written
    app.tapeWindow.destroy();
    for (HMENU* menu : {&app.contextMenu, &app.resourceMenu}) {
        if (*menu != nullptr) DestroyMenu(*menu);
        *menu = nullptr;
    }
    PostQuitMessage(0);
}

// Only what the system asks for: the rectangles the core reported, or what was uncovered.
void onPaint(HWND window) {
    Application& app = application();
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (app.core.running() && dc != nullptr) {
        const RECT& area = paint.rcPaint;
        if (app.scale > 1) {
            paintEnlarged(dc, app.core, app.scale, area);
        } else {
            GdiCanvas canvas(dc);
            app.core.paint(canvas, Rect{area.left, area.top, area.right, area.bottom});
        }
    }
    EndPaint(window, &paint);
}

void onContextMenu(HWND window, LPARAM lParam) {
    HMENU popup = application().contextMenu;
    if (popup == nullptr) return;
    // Unsigned, as the system packs them; the menu key's (-1, -1) is clamped by the system.
    const int x = LOWORD(lParam);
    const int y = HIWORD(lParam);
    TrackPopupMenuEx(popup, 0, x, y, window, nullptr);
}

// The clipboard's text for the paste the core waits for.
void onPaste(HWND window) {
    ClipboardText text;
    if (readClipboard(window, text)) {
        application().core.pasteArrived(text.view());
    } else {
        application().core.pasteFailed();
    }
}

// The pointer's place on the face, signed as the system packs it.
int pointerX(LPARAM lParam) {
    // The cast to short restores the sign: a low word of 65535 is -1, which at scale 2 gives face
    // coordinate -1, outside the face. Window coordinate 7 gives 3.
    return faceCoordinate(static_cast<short>(LOWORD(lParam)), application().scale);
}
int pointerY(LPARAM lParam) {
    return faceCoordinate(static_cast<short>(HIWORD(lParam)), application().scale);
}

// A press or a release of a button over the face; the core says what it means. A press
// takes the tip away.
void onButton(LPARAM lParam, PointerButton button, bool down) {
    Application& app = application();
    const int x = LOWORD(lParam) / app.scale;
    const int y = HIWORD(lParam) / app.scale;
    if (down) {
        app.keyTip.pause();
        app.core.pointerDown(x, y, button);
    } else {
        app.core.pointerUp(x, y, button);
    }
}

}  // namespace

Application& application() {
    // Built at the first call and kept until the process ends; all callers share this one object.
    static Application app;
    return app;
}

void rebuildContextMenu(Application& app) {
    HMENU popup =
        buildPopupMenu(app.resourceMenu != nullptr ? GetSubMenu(app.resourceMenu, 0) : nullptr,
                       app.core.menuItems());
    if (popup == nullptr) return;
    if (app.contextMenu != nullptr) DestroyMenu(app.contextMenu);
    app.contextMenu = popup;
}

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Application& app = application();
    ProgramCore& core = app.core;
    switch (message) {
        case WM_CREATE:
            return onCreate(window);
        case WM_DESTROY:
            onDestroy();
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE && core.running()) {
                onActivate(*core.calculator(), window, wParam);
            }
            if (LOWORD(wParam) == WA_INACTIVE) app.keyTip.pause();
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_PAINT:
            onPaint(window);
            return 0;
        case WM_CONTEXTMENU:
            onContextMenu(window, lParam);
            return 0;
        case WM_COMMAND:
            // A key's command presses it, as a click does: the tip goes.
            if (LOWORD(wParam) >= IDM_KEY_FIRST && LOWORD(wParam) <= IDM_KEY_LAST) {
                app.keyTip.pause();
            }
            core.runCommand(LOWORD(wParam));
            return 0;
        case kPasteMessage:
            onPaste(window);
            return 0;
        case kBoxMessage:
            app.host.showWaitingBoxes();
            return 0;
        case WM_TIMER:
            if (const int timer = timerOfId(wParam); timer >= 0) {
                core.timerFired(static_cast<ProgramTimer>(timer));
            }
            return 0;
        case WM_KEYDOWN:
            app.keyTip.pause();
            if (const auto key = app.keyboard.keyDown(wParam, lParam); key && core.runPcKey(*key)) {
                return 0;
            }
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_CHAR:
            if (const auto key = app.keyboard.character(wParam); key && core.runPcKey(*key)) {
                app.keyTip.pause();  // a character typed without a key of its own, too
                return 0;
            }
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_MOUSEMOVE:
            app.keyTip.mouseMoved(window, core, pointerX(lParam), pointerY(lParam));
            return 0;
        case WM_MOUSEHOVER:
            app.keyTip.hovered(window, core, pointerX(lParam), pointerY(lParam));
            return 0;
        case WM_MOUSELEAVE:
            app.keyTip.pause();
            return 0;
        case WM_RBUTTONDOWN:
            onButton(lParam, PointerButton::Secondary, true);
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_LBUTTONDOWN:
            onButton(lParam, PointerButton::Primary, true);
            return 0;
        case WM_LBUTTONUP:
            onButton(lParam, PointerButton::Primary, false);
            return 0;
        case WM_GETOBJECT:
            if (LRESULT answer = 0; answerGetObject(window, wParam, lParam, answer)) return answer;
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_SETFOCUS:
            announceFocus(window);
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_MOVE: {
            // The window's place on the screen, kept with the settings while keeping is on.
            RECT place{};
            if (GetWindowRect(window, &place)) core.windowMoved(Point{place.left, place.top});
            app.tapeWindow.follow();
            return 0;
        }
        // The session ends (a sign-out, a shutdown): the process may be ended without a
        // WM_DESTROY, so the kept machine is written now.
        case WM_QUERYENDSESSION:
            return TRUE;
        case WM_ENDSESSION:
            if (wParam != FALSE) core.end();
            return 0;
        case WM_DPICHANGED: {
            app.keyTip.pause();  // it was sized for the monitor the window left
            monitorDpiChanged(LOWORD(wParam));
            app.scale = faceScaleForDpi(LOWORD(wParam));
            fitWindowToFace(window, app.instance, app.scale, reinterpret_cast<RECT*>(lParam), true);
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        }
        case WM_QUERYNEWPALETTE:
            return core.running() ? onQueryNewPalette(*core.calculator(), window) : 0;
        case WM_PALETTECHANGED:
            if (reinterpret_cast<HWND>(wParam) != window && core.running()) {
                onPaletteChanged(*core.calculator(), window);
            }
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace zantor
