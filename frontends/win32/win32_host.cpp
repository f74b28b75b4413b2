#include "frontends/win32/win32_host.h"

#include <cstdio>
#include <string>

#include "frontends/win32/accessible_face.h"
#include "frontends/win32/clipboard.h"
#include "frontends/win32/dialogs.h"
#include "frontends/win32/main_window.h"
#include "pictures/resource_ids.h"

namespace zantor {

void Win32Host::attach(HWND window) {
    window_ = window;
    for (int t = 0; t < kTimers; ++t) {
        if (pendingPeriod_[t] != 0)
            SetTimer(window_, timerId(static_cast<ProgramTimer>(t)), pendingPeriod_[t], nullptr);
        pendingPeriod_[t] = 0;
    }
    if (boxCount_ > 0) PostMessageW(window_, kBoxMessage, 0, 0);
}

void Win32Host::showWaitingBoxes() {
    // Taken out first: a box's own message loop may bring the next kBoxMessage.
    while (boxCount_ > 0) {
        const Box box = std::move(boxes_[0]);
        for (size_t i = 1; i < boxCount_; ++i) boxes_[i - 1] = std::move(boxes_[i]);
        --boxCount_;
        MessageBoxA(window_, box.text.c_str(), box.title.c_str(), MB_OK | MB_ICONERROR);
    }
}

void Win32Host::repaint(std::span<const Rect> rects) {
    if (window_ == nullptr) return;
    const int scale = application().scale;
    for (const Rect& r : rects) {
        // No erase: the face covers every pixel, so the background brush would only flicker.
        const RECT area{r.left * scale, r.top * scale, r.right * scale, r.bottom * scale};
        InvalidateRect(window_, &area, FALSE);
    }
}

void Win32Host::showAbout() {
    DialogBoxParamA(application().instance, MAKEINTRESOURCEA(IDD_ABOUT), window_, aboutDialogProc,
                    0);
}

void Win32Host::showLicence() {
    DialogBoxParamA(application().instance, MAKEINTRESOURCEA(IDD_LICENCE), window_,
                    licenceViewerProc, 1);
}

void Win32Host::showMessage(std::string_view title, std::string_view text) {
    if (boxCount_ == kMaxBoxes) return;
    boxes_[boxCount_++] = Box{std::string(title), std::string(text)};
    if (window_ != nullptr) PostMessageW(window_, kBoxMessage, 0, 0);
}

void Win32Host::reportProblem(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

// The displayed number as the reference offers it (both text formats); the tape's lines,
// longer and in UTF-8, as Unicode text with the system's line ends.
void Win32Host::putOnClipboard(std::string_view text) {
    if (text.find('\n') == std::string_view::npos && text.size() <= kMaxNumberText) {
        copyToClipboard(window_, text);
    } else {
        copyLinesToClipboard(window_, text);
    }
}

// The clipboard is read once the key's message is done, and the text handed back then.
void Win32Host::requestClipboardText() {
    if (window_ == nullptr || !PostMessageW(window_, kPasteMessage, 0, 0)) {
        application().core.pasteFailed();
    }
}

// After the message being handled: DefWindowProc's WM_CLOSE destroys the window, and
// WM_DESTROY ends the core.
void Win32Host::closeProgram() {
    application().keyTip.pause();
    if (window_ != nullptr) PostMessageA(window_, WM_CLOSE, 0, 0);
}

// The system's own move loop, as a press on a caption starts it.
void Win32Host::beginWindowDrag() {
    SendMessageW(window_, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

void Win32Host::beep() {
    MessageBeep(MB_ICONHAND);
}

void Win32Host::announce(std::string_view spoken) {
    (void)spoken;  // the reader asks the display's name again when told it changed
    announceDisplay(window_);
}

// The ring's repaint is the core's: here the reader is told where the focus went.
void Win32Host::showFocus(KeyCode code) {
    (void)code;  // the reader asks the focused child (accessible_face.h)
    if (window_ != nullptr) announceFocus(window_);
}

void Win32Host::startTimer(ProgramTimer timer, uint32_t periodMs) {
    const auto t = static_cast<int>(timer);
    if (t < 0 || t >= kTimers) return;
    if (window_ == nullptr) {
        pendingPeriod_[t] = periodMs;
    } else {
        SetTimer(window_, timerId(timer), periodMs, nullptr);
    }
}

void Win32Host::stopTimer(ProgramTimer timer) {
    const auto t = static_cast<int>(timer);
    if (t < 0 || t >= kTimers) return;
    pendingPeriod_[t] = 0;
    if (window_ != nullptr) KillTimer(window_, timerId(timer));
}

void Win32Host::menuChanged() {
    rebuildContextMenu(application());
}

void Win32Host::showTape(bool shown) {
    application().tapeWindow.show(shown);
}

void Win32Host::refreshTape() {
    application().tapeWindow.refresh();
}

}  // namespace zantor
