#pragma once
// One running machine as a program shows it: the Calculator, the kept machine, the keys that
// wait for a paste, the key tips' rule, what is announced and when, where a pointer press
// goes, the display's tick and what each outcome of a key or command does. The program only
// turns its events into these calls and does what the ProgramHost is asked.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "display/clock.h"
#include "engine/calculator.h"
#include "engine/window_host.h"
#include "frontends/common/drawn_bounds.h"
#include "frontends/common/kept_machine.h"
#include "frontends/common/key_focus.h"
#include "frontends/common/outcome.h"
#include "frontends/common/pc_key_event.h"
#include "frontends/common/program_host.h"
#include "frontends/common/registers_view.h"
#include "frontends/common/tape.h"
#include "frontends/common/waiting_keys.h"
#include "pictures/canvas.h"
#include "pictures/geometry.h"
#include "pictures/resources.h"

namespace zantor {

// An item of the context menu as the program shows it now: the resource menu's items with
// the ones added at run time (the keep item's check mark included).
struct ProgramMenuItem {
    const char* text = nullptr;  // as shown, without a mnemonic mark; null for a separator
    uint16_t command = 0;        // what ProgramCore::runCommand is given when it is chosen
    char mnemonic = 0;           // the letter of the text that is underlined, 0 for none
    bool checkable = false;
    bool checked = false;
    const char* pcKey = nullptr;  // the PC key shown beside the text, or null
};

// The tip for the key under a resting pointer: its PC keys, and the key's rectangle (the tip
// is asked again once the pointer leaves it).
struct KeyTipText {
    KeyCode code = -1;
    Rect area;
    std::string text;
};

// A pointer button as the face knows them. Other is any other press, or a repeat of one (the
// second press of a double click): like every press it only stops the key tips.
enum class PointerButton : uint8_t { Primary, Secondary, Other };

class ProgramCore : private WindowHost {
  public:
    // `keepFolder` is where the kept machine lives; empty keeps nothing (the page keeps its
    // machine itself). `host` and `clock` outlive the core.
    ProgramCore(ProgramHost& host, const Clock& clock, std::string keepFolder);
    ~ProgramCore() override;
    ProgramCore(const ProgramCore&) = delete;
    ProgramCore& operator=(const ProgramCore&) = delete;

    // --- Start and end ---
    // Loads the pictures; when one is missing shows "Can't create calculator!" (titled
    // "PC Zantor") and returns false: the program then ends. Otherwise restores the kept
    // machine (a problem goes to reportProblem) and starts the display's tick.
    bool start(const ResourceSource& resources);
    // The program ends, whichever way: the kept machine is written now (when it changed), the
    // timers stop, and no input is taken any more. Safe to call more than once.
    void end();
    bool running() const { return calculator_ != nullptr && !ended_; }

    // --- Input ---
    // A PC key. True when it means something here, looked up at once even when it waits for
    // a paste (then it is run, in order, after the paste): the host keeps it from the system.
    // Every key stops the key tips, even one that is nothing here (an empty event).
    bool runPcKey(const PcKeyEvent& event);
    // A command id: a menu item, an accelerator, a key pressed through the screen reader
    // (IDM_KEY_FIRST + code). The run-time items' commands included.
    void runCommand(int command);
    // The pointer, at face coordinates. Down with the primary button: a key is pressed, else
    // the close mark closes, else the host is asked to begin a window drag. Every press stops
    // the key tips until the pointer moves on.
    void pointerDown(int32_t x, int32_t y, PointerButton button);
    // Up: the held key comes up. The host calls it only for releases over the face.
    void pointerUp(int32_t x, int32_t y, PointerButton button);
    // The pointer moved to (x, y) or entered the face there, in any frame the host keeps
    // fixed (GTK passes the screen's, so a window moved under a still pointer is no move).
    void pointerMoved(double x, double y);
    void pointerEntered(double x, double y);
    // One of the core's timers fired.
    void timerFired(ProgramTimer timer);
    // The clipboard's answer to requestClipboardText.
    void pasteArrived(std::string_view text);
    void pasteFailed();
    // The tape window was closed by its own means (Escape, its close box): the core takes it
    // as hidden, as the menu's item or Ctrl+T would.
    void tapeClosed();
    // The window was moved to `topLeft` (screen coordinates, the host's whole window). While
    // the machine is kept the place is written with it (a moment later, as the machine is),
    // and the next start opens there.
    void windowMoved(Point topLeft);

    // --- What the program draws and says ---
    // Paints the face within `clip` (face coordinates), the display and the held key over it.
    // The core asks for repaints of only what its last key or tick drew (the display, the held
    // key, and what they covered before); a host painting a clip paints within it alone.
    void paint(Canvas& canvas, const Rect& clip) const;
    // What the display says now, as last announced.
    const std::string& spokenDisplay() const { return spoken_; }
    // The key with the keyboard focus, or kFocusOnDisplay (where it is at the start). Tab,
    // Shift+Tab and the arrow keys move it and Space presses the focused key (key_focus.h).
    KeyCode focusedKey() const { return focus_.key(); }
    // The tip for the key at face point (x, y), when the pointer has moved since the window
    // appeared and since the last press or typed key; none otherwise or off the keys.
    std::optional<KeyTipText> keyTipAt(int32_t x, int32_t y) const;
    // Whether the tape window shows (the host asked by showTape).
    bool tapeShown() const { return tapeShown_; }
    // What the tape window shows: the tape's lines are the machine's (calculator()->tape), the
    // registers this view, brought up to date before each refreshTape.
    const RegistersView& registers() const { return registers_; }
    // The tape window's buttons: the tape on the clipboard as "keys<tab>result" lines, and
    // the tape as a text file at `path` (through the atomic writer; a failure is told in a
    // box naming the file and the reason).
    void copyTape();
    bool saveTape(const std::string& path);
    // The context menu as it stands.
    std::span<const ProgramMenuItem> menuItems() const;
    // Where the window opens in `workArea`: while the machine is kept, where it was left (moved
    // inside the work area); otherwise the reference's centred place, but at the work area's
    // top for a face enlarged `scale` times that is taller than the work area.
    Point startPosition(const Rect& workArea, int32_t width, int32_t height,
                        int32_t scale = 1) const;
    // The kept place, for a host that first picks the screen it lies on; none when nothing is
    // kept.
    std::optional<Point> keptPlace() const;

    // The machine, for what only a program reads (its accessible keys, the page's state).
    const Calculator* calculator() const { return calculator_.get(); }
    Calculator* calculator() { return calculator_.get(); }
    const KeptMachine& kept() const { return kept_; }

    // The longest paste wait the keys typed meanwhile may fill; later keys are dropped.
    static constexpr size_t kWaitingKeyCapacity = WaitingKeys::kCapacity;

  private:
    // WindowHost: the OFF key.
    void deactivate() override {}
    void requestClose() override;

    // What the core's outcome asks: the host's services.
    void act(Outcome outcome);
    void runKeyNow(const PcKeyEvent& event);
    void runWaitingKeys();
    // A focus key (Tab, the arrows, Space on a key) run: true when `event` was one.
    bool runFocusKey(const PcKeyEvent& event);
    void toggleKeeping();
    void showTapeWindow(bool shown);
    void clearTape();
    // After every key, click, paste or command that may have changed the machine: the tape
    // window's refresh, then the save a moment later.
    void keyDone();
    void repaintFace();
    // After every step that may have changed the display: announce it when its words did.
    // After input (not the tick) a notice said since (a refused paste) gives way to the
    // display's words again even when they did not change.
    void announceIfChanged(bool afterInput = true);
    // A notice for the screen reader in place of the display's words, until the next input.
    void announceNotice(const char* words);
    void rebuildMenu();
    void close();
    // The kept machine is saved a moment after a change: the first change after a save starts
    // the save timer, so steady typing still saves every kSaveDelayMs, never inside a key.
    void machineChanged();
    void saveNow();
    void saveFailed(std::string problem);
    // A problem of the kept machine: a line for the log and a box, each once per cause.
    void tellKeepProblem(KeepProblem problem, std::string line);

    ProgramHost& host_;
    const Clock& clock_;
    std::unique_ptr<Calculator> calculator_;
    KeptMachine kept_;
    WaitingKeys waiting_;
    bool pasteWaiting_ = false;
    bool closing_ = false;
    bool ended_ = false;
    // The key tips' rule: the pointer has moved since the last press (and was seen once).
    bool pointerMovedSincePress_ = false;
    bool pointerPlaced_ = false;
    double pointerX_ = 0;
    double pointerY_ = 0;
    std::string spoken_;
    // The display's words as last said (spoken_ holds a notice said since, if any).
    std::string displaySaid_;
    // What the machine drew over the face when the last repaint was asked for.
    Boxes drawn_;
    // The machine's text as the kept file holds it (as far as this run knows), and whether a
    // save waits for its timer.
    std::string saved_;
    bool savePending_ = false;
    // The last problem of each kind told, told once however often it recurs.
    std::string told_[kKeepProblemCount];
    KeyFocus focus_;
    bool tapeShown_ = false;
    // The tape's recorder, watching the machine's keys from the start on; the registers view.
    std::unique_ptr<Tape> tape_;
    RegistersView registers_;
    // Where startPosition put the window: it appearing there is no move of the user's.
    mutable std::optional<Point> startedAt_;
    static constexpr size_t kMaxMenuItems = 12;
    ProgramMenuItem menu_[kMaxMenuItems] = {};
    size_t menuCount_ = 0;
};

}  // namespace zantor
