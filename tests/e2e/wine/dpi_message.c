/* Sends the calculator's window the message the system sends when the window moves to a
 * monitor of another DPI, since Wine has one DPI for all of them:
 *   zantor-dpi-message DPI X Y WIDTH HEIGHT
 * WM_DPICHANGED with the new DPI and that suggested rectangle, written into the program's own
 * memory, where the message's pointer must point.
 * Exit status: 0 sent, 1 no window or no memory there, 2 usage. */
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

int main(int argc, char** argv) {
    if (argc != 6) return 2;
    const int dpi = atoi(argv[1]), x = atoi(argv[2]), y = atoi(argv[3]);
    RECT suggested = {x, y, x + atoi(argv[4]), y + atoi(argv[5])};
    HWND window = FindWindowW(L"PCZantor", L"PC Zantor");
    if (window == NULL || dpi <= 0) return 1;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    HANDLE target = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, process);
    if (target == NULL) return 1;
    void* there =
        VirtualAllocEx(target, NULL, sizeof(suggested), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (there == NULL || !WriteProcessMemory(target, there, &suggested, sizeof(suggested), NULL)) {
        CloseHandle(target);
        return 1;
    }
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), (LPARAM)there);
    VirtualFreeEx(target, there, 0, MEM_RELEASE);
    CloseHandle(target);
    printf("sent %d\n", dpi);
    return 0;
}
