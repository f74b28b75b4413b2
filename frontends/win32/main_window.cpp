#include "frontends/win32/main_window.h"

#include <string>

#include "frontends/common/clipboard_text.h"
#include "frontends/common/close_mark.h"
#include "frontends/common/commands.h"
#include "frontends/common/context_menu.h"
#include "frontends/win32/accessible_face.h"
#include "frontends/win32/clipboard.h"
#include "frontends/win32/dialogs.h"
#include "frontends/win32/face_scale.h"
#include "frontends/win32/gdi_canvas.h"
#include "frontends/win32/keyboard_input.h"
#include "frontends/win32/palette_messages.h"
#include "pictures/resource_ids.h"

namespace zantor {
namespace {

// Whole client area, no erase: the face covers every pixel, so the background brush would
// only flicker.
void repaint(HWND window) {
    InvalidateRect(window, nullptr, FALSE);
}

// The check item the resource menu does not have, just before Exit.
void addKeepItem(Application& app) {
    HMENU popup = app.contextMenu != nullptr ? GetSubMenu(app.contextMenu, 0) : nullptr;
    if (popup == nullptr) return;
    const UINT checked = app.kept.keeping() ? MF_CHECKED : MF_UNCHECKED;
    InsertMenuA(popup, IDM_EXIT, MF_BYCOMMAND | MF_STRING | checked, kKeepMachineCommand,
                markedText(kKeepMachineItem, '&').c_str());
}

// The item turns the choice over; a choice that cannot be written is only not kept.
void toggleKeepItem(Application& app) {
    std::string problem;
    const bool keep = !app.kept.keeping();
    app.kept.choose(keep, problem);
    CheckMenuItem(app.contextMenu, kKeepMachineCommand,
                  MF_BYCOMMAND | (keep ? MF_CHECKED : MF_UNCHECKED));
}

LRESULT onCreate(HWND window) {
    Application& app = application();
    app.scale = faceScaleForDpi(windowDpi(window));
    fitWindowToFace(window, app.instance, app.scale, nullptr, false);
    if (app.calculator != nullptr) {
        app.host.window = window;
        app.calculator->setWindow(&app.host);
    }
    app.contextMenu = LoadMenuA(app.instance, MAKEINTRESOURCEA(IDM_ZANTOR));
    addKeepItem(app);
    ShowWindow(window, SW_SHOW);
    SetTimer(window, kTimerId, kTimerPeriodMs, nullptr);
    UpdateWindow(window);
    return 0;
}

void onDestroy() {
    Application& app = application();
    disconnectAccessibleFace();
    app.keyTip.destroy();
    if (app.calculator != nullptr) {
        // Every close ends here; after OFF the machine saves as a fresh one.
        std::string problem;
        app.kept.close(*app.calculator, problem);
        delete app.calculator;  // unloads the pictures
        app.calculator = nullptr;
    }
    if (app.contextMenu != nullptr) {
        DestroyMenu(app.contextMenu);
        app.contextMenu = nullptr;
    }
    PostQuitMessage(0);
}

void onPaint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    if (Calculator* calculator = application().calculator; calculator != nullptr && dc != nullptr) {
        if (const int scale = application().scale; scale > 1) {
            paintEnlarged(dc, *calculator, scale);
        } else {
            GdiCanvas canvas(dc);
            calculator->paint(canvas, Rect{client.left, client.top, client.right, client.bottom});
        }
    }
    EndPaint(window, &paint);
    announceDisplay(window);
}

void onContextMenu(HWND window, LPARAM lParam) {
    HMENU popup = GetSubMenu(application().contextMenu, 0);
    if (popup == nullptr) return;
    // Unsigned, as the system packs them; the menu key's (-1, -1) is clamped by the system.
    const int x = LOWORD(lParam);
    const int y = HIWORD(lParam);
    TrackPopupMenuEx(popup, 0, x, y, window, nullptr);
}

// Does what the core asks after a key, a command or a menu item; false for what is none of
// the core's, which is then the system's.
bool act(HWND window, Calculator& calculator, Outcome outcome) {
    Application& app = application();
    switch (outcome) {
        case Outcome::Repaint:
            app.keyTip.pause();
            repaint(window);
            break;
        case Outcome::About:
            DialogBoxParamA(app.instance, MAKEINTRESOURCEA(IDD_ABOUT), window, aboutDialogProc, 0);
            break;
        case Outcome::Licence:
            DialogBoxParamA(app.instance, MAKEINTRESOURCEA(IDD_LICENCE), window, licenceViewerProc,
                            1);
            break;
        case Outcome::Exit:
            DestroyWindow(window);
            break;
        case Outcome::Copy:
            if (calculator.display != nullptr) {
                copyToClipboard(window, copyText(*calculator.display).view());
            }
            break;
        case Outcome::Paste: {
            // A text refused changes nothing, so there is nothing to paint either.
            ClipboardText text;
            if (readClipboard(window, text) && pasteNumber(calculator, text.view())) {
                repaint(window);
            }
            break;
        }
        // No tape window here until this program runs on the program core.
        case Outcome::Tape:
        case Outcome::ClearTape:
        case Outcome::NotOurs:
        case Outcome::Nothing:
            break;
    }
    return outcome != Outcome::NotOurs;
}

// The pointer's place on the face, signed as the system packs it.
int pointerX(LPARAM lParam) {
    return faceCoordinate(static_cast<short>(LOWORD(lParam)), application().scale);
}
int pointerY(LPARAM lParam) {
    return faceCoordinate(static_cast<short>(HIWORD(lParam)), application().scale);
}

// Keys first, then the close corner, then the drag: a press on a key never moves the window.
void onLeftButtonDown(HWND window, LPARAM lParam) {
    const int x = LOWORD(lParam) / application().scale;
    const int y = HIWORD(lParam) / application().scale;
    if (application().calculator->pressAt(x, y)) {
        repaint(window);
        return;
    }
    if (inCloseMark(x, y)) {
        DestroyWindow(window);
        return;
    }
    SendMessageW(window, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

}  // namespace

Application& application() {
    static Application app;
    return app;
}

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Calculator* calculator = application().calculator;
    switch (message) {
        case WM_CREATE:
            return onCreate(window);
        case WM_DESTROY:
            onDestroy();
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE && calculator != nullptr) {
                onActivate(*calculator, window, wParam);
            }
            if (LOWORD(wParam) == WA_INACTIVE) application().keyTip.pause();
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_PAINT:
            onPaint(window);
            return 0;
        case WM_CONTEXTMENU:
            onContextMenu(window, lParam);
            return 0;
        case WM_COMMAND:
            // The kept machine's item is the program's own, added to the menu at run time.
            if (LOWORD(wParam) == kKeepMachineCommand) {
                toggleKeepItem(application());
                return 0;
            }
            if (calculator != nullptr &&
                act(window, *calculator, runCommand(*calculator, LOWORD(wParam)))) {
                return 0;
            }
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_TIMER:
            if (calculator != nullptr && calculator->tick()) repaint(window);
            return 0;
        case WM_KEYDOWN:
            application().keyTip.pause();
            if (calculator != nullptr) {
                const auto key = application().keyboard.keyDown(wParam, lParam);
                if (key && act(window, *calculator, runPcKey(*calculator, *key))) return 0;
            }
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_CHAR:
            if (calculator != nullptr) {
                const auto key = application().keyboard.character(wParam);
                if (key && act(window, *calculator, runPcKey(*calculator, *key))) return 0;
            }
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_MOUSEMOVE:
            if (calculator != nullptr) {
                application().keyTip.mouseMoved(window, calculator->keys, pointerX(lParam),
                                                pointerY(lParam));
            }
            return 0;
        case WM_MOUSEHOVER:
            if (calculator != nullptr) {
                application().keyTip.hovered(window, calculator->keys, pointerX(lParam),
                                             pointerY(lParam));
            }
            return 0;
        case WM_MOUSELEAVE:
            application().keyTip.pause();
            return 0;
        case WM_RBUTTONDOWN:
            application().keyTip.pause();
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_LBUTTONDOWN:
            application().keyTip.pause();
            if (calculator != nullptr) onLeftButtonDown(window, lParam);
            return 0;
        case WM_LBUTTONUP:
            if (calculator != nullptr && calculator->releaseKey()) repaint(window);
            return 0;
        case WM_GETOBJECT:
            if (LRESULT answer = 0; answerGetObject(window, wParam, lParam, answer)) return answer;
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_SETFOCUS:
            announceFocus(window);
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_DPICHANGED: {
            Application& app = application();
            app.keyTip.pause();  // it was sized for the monitor the window left
            monitorDpiChanged(LOWORD(wParam));
            app.scale = faceScaleForDpi(LOWORD(wParam));
            fitWindowToFace(window, app.instance, app.scale, reinterpret_cast<RECT*>(lParam), true);
            repaint(window);
            return 0;
        }
        case WM_QUERYNEWPALETTE:
            return calculator != nullptr ? onQueryNewPalette(*calculator, window) : 0;
        case WM_PALETTECHANGED:
            if (reinterpret_cast<HWND>(wParam) != window && calculator != nullptr) {
                onPaletteChanged(*calculator, window);
            }
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace zantor
