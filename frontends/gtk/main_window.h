#pragma once
// The one window: borderless, the face's size and shape, drawing the calculator through a
// cairo canvas. It turns pointer, keyboard and timer events into calls on the program core
// and does what the core asks of the platform.
#include <gtk/gtk.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "display/clock.h"
#include "frontends/common/program_core.h"
#include "frontends/common/program_host.h"
#include "frontends/gtk/cairo_canvas.h"
#include "frontends/gtk/key_tips.h"
#include "frontends/gtk/tape_window.h"
#include "pictures/resources.h"

namespace zantor::gtk {

// The system's monotonic milliseconds, for the display's message time-out.
class MonotonicClock : public Clock {
  public:
    uint32_t nowMs() const override;
};

class MainWindow : public ProgramHost {
  public:
    // Starts the machine and, when its pictures load, makes and shows the window; the window
    // owns itself from then on and frees everything when it is destroyed, after the core has
    // kept the machine. Null, after the start-up error box, when the pictures are missing.
    static MainWindow* open(GtkApplication* app, const ResourceSource& resources,
                            const Clock& clock);

    GtkWindow* window() const { return GTK_WINDOW(window_); }
    void bringForward(guint32 time);
    // The program is told to end (a signal): the window closes as by Exit.
    void endProgram();
    // The X connection is lost and the process is about to end without a close: the open
    // window's machine is kept.
    static void keepOnLostDisplay();

    // ProgramHost: what the core asks of the desktop.
    void repaint(std::span<const Rect> rects) override;
    void showAbout() override;
    void showLicence() override;
    void showMessage(std::string_view title, std::string_view text) override;
    void reportProblem(std::string_view line) override;
    void putOnClipboard(std::string_view text) override;
    void requestClipboardText() override;
    void closeProgram() override;
    void beginWindowDrag() override;
    void beep() override;
    void announce(std::string_view spoken) override;
    void showFocus(KeyCode code) override;
    void startTimer(ProgramTimer timer, uint32_t periodMs) override;
    void stopTimer(ProgramTimer timer) override;
    void menuChanged() override;
    void showTape(bool shown) override;
    void refreshTape() override;

  private:
    MainWindow(const ResourceSource& resources, const Clock& clock);
    ~MainWindow() override;

    void build(GtkApplication* app);
    void buildMenu();
    void applyShape();
    void placeOnMonitor();
    void popUpMenu(const GdkEvent* trigger, bool fromKeyboard);
    // Whether a window point lies on the face's shape (the body or the close mark).
    bool overFace(double x, double y) const;
    // Whether the primary button is down now, not only when the motion was made.
    bool buttonStillHeld(GdkEvent* motion) const;

    static gboolean onDraw(GtkWidget*, cairo_t* cr, gpointer self);
    static gboolean onButtonPress(GtkWidget*, GdkEventButton* event, gpointer self);
    static gboolean onButtonRelease(GtkWidget*, GdkEventButton* event, gpointer self);
    static gboolean onMotion(GtkWidget*, GdkEventMotion* event, gpointer self);
    static gboolean onKeyPress(GtkWidget*, GdkEventKey* event, gpointer self);
    static gboolean onEnter(GtkWidget*, GdkEventCrossing* event, gpointer self);
    static gboolean onConfigure(GtkWidget* window, GdkEventConfigure*, gpointer self);
    static void onPasteText(GtkWidget* window, std::optional<std::string_view> text);
    static gboolean onDisplayTimer(gpointer self);
    static gboolean onSaveTimer(gpointer self);
    static gboolean onCloseRequested(gpointer self);
    static void onDestroy(GtkWidget* window, gpointer self);
    static gboolean onDeleteLater(gpointer self);
    // Shows the boxes the core asked for before the window existed.
    void showWaitingMessages();

    const ResourceSource& resources_;
    ProgramCore core_;
    SurfaceCache surfaces_;
    GtkWidget* window_ = nullptr;
    GtkWidget* area_ = nullptr;
    GtkWidget* menu_ = nullptr;
    std::vector<GtkWidget*> checkItems_;  // the menu's check items, each with its command
    cairo_region_t* shape_ = nullptr;
    std::unique_ptr<KeyTips> keyTips_;
    // The tape window, made with the face's; whether it is to show once the face does.
    std::unique_ptr<TapeWindow> tape_;
    bool tapeWanted_ = false;
    std::array<guint, 2> timers_{};  // by ProgramTimer
    guint closeRequest_ = 0;
    // Boxes asked for while the window was being made, shown once it is.
    std::vector<std::pair<std::string, std::string>> waitingMessages_;
    // The window is going: a box then stands alone. Told to end by the system (a signal, the
    // display lost), the program shows no box at all: its log has the line.
    bool destroying_ = false;
    bool endedBySystem_ = false;
    // The screen point of the press being handled, where a window drag would start.
    gint pressRootX_ = 0;
    gint pressRootY_ = 0;
    // A press on the body waiting for the pointer to move before the window is dragged.
    struct PendingDrag {
        bool active = false;
        gint rootX = 0;
        gint rootY = 0;
    } pendingDrag_;
};

}  // namespace zantor::gtk
