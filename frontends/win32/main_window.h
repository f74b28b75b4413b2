#pragma once
// The one window of the program and the state the process keeps for its life.
#include <windows.h>

#include "frontends/common/program_core.h"
#include "frontends/common/user_files.h"
#include "frontends/win32/key_tip.h"
#include "frontends/win32/keyboard_input.h"
#include "frontends/win32/tape_window.h"
#include "frontends/win32/tick_clock.h"
#include "frontends/win32/win32_host.h"

namespace zantor {

constexpr int kTextBufferSize = 100;
constexpr DWORD kMainWindowStyle = WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX;  // 0x800A0000

struct Application {
    HINSTANCE instance = nullptr;
    int scale = 1;                 // device pixels per face pixel (face_scale.h)
    HMENU resourceMenu = nullptr;  // menu 109 as the resources hold it
    HMENU contextMenu = nullptr;   // the popup shown: its items with the core's run-time ones
    TickClock clock;
    Win32Host host;
    ProgramCore core{host, clock, userConfigFolder()};
    KeyTip keyTip;
    TapeWindow tapeWindow;
    KeyboardInput keyboard;
    char title[kTextBufferSize] = {};
    char className[kTextBufferSize] = {};
};

Application& application();

// The context menu shown from now on, rebuilt from the core's list of items.
void rebuildContextMenu(Application& app);

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace zantor
