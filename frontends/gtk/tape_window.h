#pragma once
// The tape window, "PC Zantor tape": beside the face, as tall as it, the tape as a list (newest
// last, scrolled to it) and the registers as a table of name and value, with Copy tape, Save
// tape… and Clear tape. It follows the face when the face is moved; Escape, Ctrl+T or its
// close box hide it, and the calculator's other PC keys typed there go to the calculator. What it
// shows is the program core's (its tape and registers view); the window only shows it.
#include <gtk/gtk.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frontends/common/program_core.h"

namespace zantor::gtk {

class TapeWindow {
  public:
    // Made hidden, for `face` (which it stays beside and outlives nothing of).
    TapeWindow(GtkWindow* face, ProgramCore& core);
    ~TapeWindow();
    TapeWindow(const TapeWindow&) = delete;
    TapeWindow& operator=(const TapeWindow&) = delete;

    void show(bool shown);
    // The tape's new lines and every register, from the core.
    void refresh();
    // The face moved or appeared: the window goes beside it again.
    void followFace();

    GtkWindow* window() const { return GTK_WINDOW(window_); }

  private:
    void build();
    void refreshTape();
    void refreshRegisters();
    void appendLine(int i);
    void scrollToNewest();
    void saveTape();
    bool ownKey(const GdkEventKey& event) const;

    static gboolean onKeyPress(GtkWidget*, GdkEventKey* event, gpointer self);
    static gboolean onDelete(GtkWidget*, GdkEvent*, gpointer self);

    GtkWindow* face_;
    ProgramCore& core_;
    GtkWidget* window_ = nullptr;
    GtkWidget* lines_ = nullptr;  // the tape: a GtkListBox
    GtkWidget* tapeScroll_ = nullptr;
    GtkListStore* registers_ = nullptr;
    // What the list shows: the tape's change count and size when it was last read.
    uint64_t changesShown_ = 0;
    int sizeShown_ = 0;
    bool shown_ = false;
};

}  // namespace zantor::gtk
