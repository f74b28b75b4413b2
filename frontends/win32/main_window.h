#pragma once
// The one window of the program and the state the process keeps for its life.
#include <windows.h>

#include "engine/calculator.h"
#include "engine/window_host.h"
#include "frontends/common/kept_machine.h"
#include "frontends/common/user_files.h"
#include "frontends/win32/key_tip.h"
#include "frontends/win32/keyboard_input.h"

namespace zantor {

constexpr int kTextBufferSize = 100;
constexpr UINT kTimerId = 1;
constexpr UINT kTimerPeriodMs = 500;
constexpr DWORD kMainWindowStyle = WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX;  // 0x800A0000

// What the OFF key asks of the window it belongs to.
class MainWindowHost : public WindowHost {
  public:
    HWND window = nullptr;
    void deactivate() override { SendMessageA(window, WM_ACTIVATE, WA_INACTIVE, 0); }
    void requestClose() override { PostMessageA(window, WM_CLOSE, 0, 0); }
};

struct Application {
    HINSTANCE instance = nullptr;
    int scale = 1;                     // device pixels per face pixel (face_scale.h)
    Calculator* calculator = nullptr;  // owned; from start-up until WM_DESTROY
    HMENU contextMenu = nullptr;
    KeptMachine kept{userConfigFolder()};
    MainWindowHost host;
    KeyTip keyTip;
    KeyboardInput keyboard;
    char title[kTextBufferSize] = {};
    char className[kTextBufferSize] = {};
};

Application& application();

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace zantor
