#pragma once
// What a program offers the program core: the platform's own services and nothing else. GTK,
// Win32 and the page each implement it and forward their native events to the ProgramCore;
// everything the program decides (what a key does, when to speak, what to keep) is the core's.
//
// Coordinates are the face's pixels at 1× (the face is kWindowWidth × kWindowHeight); a host
// that shows the face enlarged scales them both ways. Every call may come from inside a call
// of the host into the core: a host that cannot act there (closing, opening a modal box)
// defers it to its main loop.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/key_labels.h"
#include "pictures/geometry.h"

namespace zantor {

// The core's timers; the host runs each as a repeating timer and calls
// ProgramCore::timerFired with its name until it is stopped.
enum class ProgramTimer : uint8_t {
    Display,  // the display's tick (a message's time-out), every kDisplayTickMs
    Save,     // the kept machine is saved a moment after a change, every kSaveDelayMs
};

inline constexpr uint32_t kDisplayTickMs = 500;
inline constexpr uint32_t kSaveDelayMs = 1000;

// Where the keyboard focus is within the face: the display, or one of the forty keys.
inline constexpr KeyCode kFocusOnDisplay = -1;

class ProgramHost {
  public:
    virtual ~ProgramHost() = default;

    // --- Drawing ---
    // These rectangles of the face need drawing again: the host invalidates them and, when
    // its paint comes, asks ProgramCore::paint for each clip.
    virtual void repaint(std::span<const Rect> rects) = 0;

    // --- Boxes ---
    virtual void showAbout() = 0;
    virtual void showLicence() = 0;
    // A box the user must read: a failure to start, a kept machine that could not be saved,
    // a kept file set aside. The host shows it with its error sign; the core says each cause
    // once.
    virtual void showMessage(std::string_view title, std::string_view text) = 0;
    // One line for the program's log (stderr on the desktop, the console on the page).
    virtual void reportProblem(std::string_view line) = 0;

    // --- The clipboard ---
    virtual void putOnClipboard(std::string_view text) = 0;
    // Reads the clipboard's text and hands it back later, from the main loop, with
    // ProgramCore::pasteArrived, or pasteFailed when there is no text. Exactly one answer.
    virtual void requestClipboardText() = 0;

    // --- The program's life ---
    // Closes the window (after the event being handled, where the platform needs that); the
    // host then calls ProgramCore::end. The core takes no input after asking.
    virtual void closeProgram() = 0;
    // The window drag begins with the primary button held on the face's body.
    virtual void beginWindowDrag() = 0;
    // The platform's error sound (a refused paste).
    virtual void beep() = 0;

    // --- Accessibility ---
    // The spoken display changed to `spoken`: the host tells the screen reader (name change,
    // live region or notification). Called once per change, never with the same text twice.
    virtual void announce(std::string_view spoken) = 0;
    // The keyboard focus within the face moved to key `code`, or to the display
    // (kFocusOnDisplay): the host moves its accessible focus there (focused state and focus
    // event). The core has already asked for the repaint of the ring where it was and is.
    virtual void showFocus(KeyCode code) = 0;

    // --- Timers ---
    // Starting a running timer restarts it; stopping a stopped one does nothing.
    virtual void startTimer(ProgramTimer timer, uint32_t periodMs) = 0;
    virtual void stopTimer(ProgramTimer timer) = 0;

    // --- The menu ---
    // An item of ProgramCore::menuItems changed (a check mark): the host updates its menu.
    virtual void menuChanged() = 0;

    // --- The tape window ---
    // Show or hide the tape window; refresh its lines and registers from the core.
    virtual void showTape(bool shown) = 0;
    virtual void refreshTape() = 0;
};

}  // namespace zantor
