#pragma once
// The one window: borderless, the face's size and shape, drawing the calculator through a
// cairo canvas and turning pointer, keyboard and timer events into calls on the Calculator.
#include <gtk/gtk.h>

#include <memory>
#include <optional>
#include <string_view>

#include "display/clock.h"
#include "engine/calculator.h"
#include "engine/window_host.h"
#include "frontends/common/kept_machine.h"
#include "frontends/common/outcome.h"
#include "frontends/gtk/cairo_canvas.h"
#include "frontends/gtk/key_tips.h"
#include "frontends/gtk/waiting_keys.h"
#include "pictures/resources.h"

namespace zantor::gtk {

// The system's monotonic milliseconds, for the display's message time-out.
class MonotonicClock : public Clock {
  public:
    uint32_t nowMs() const override;
};

class MainWindow : public WindowHost {
  public:
    // Makes and shows the window for a loaded calculator; the window owns itself from then on
    // and frees everything when it is destroyed, after `kept` has had the machine.
    static MainWindow* open(GtkApplication* app, std::unique_ptr<Calculator> calculator,
                            const ResourceSource& resources, KeptMachine& kept);

    GtkWindow* window() const { return GTK_WINDOW(window_); }
    void bringForward(guint32 time);

    // WindowHost: the OFF key.
    void deactivate() override {}
    void requestClose() override;

  private:
    MainWindow(std::unique_ptr<Calculator> calculator, const ResourceSource& resources,
               KeptMachine& kept);
    ~MainWindow() override;

    void build(GtkApplication* app);
    void buildMenu();
    void appendKeepItem();
    void applyShape();
    void placeOnMonitor();
    void repaint();
    void runCommand(int command);
    // Does what the core asks after a key, a command or a menu item.
    void act(Outcome outcome);
    // A key press as it came, or as it waited for a paste (no event then).
    void runKeyPress(const WaitingKey& key, const GdkEvent* trigger);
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
    static void onPasteText(GtkWidget* window, std::optional<std::string_view> text);
    static gboolean onTimer(gpointer self);
    static gboolean onCloseRequested(gpointer self);
    static void onDestroy(GtkWidget* window, gpointer self);

    std::unique_ptr<Calculator> calculator_;
    const ResourceSource& resources_;
    KeptMachine& kept_;
    SurfaceCache surfaces_;
    GtkWidget* window_ = nullptr;
    GtkWidget* area_ = nullptr;
    GtkWidget* menu_ = nullptr;
    cairo_region_t* shape_ = nullptr;
    std::unique_ptr<KeyTips> keyTips_;
    // The clipboard is being read for a paste, and the keys that came meanwhile.
    bool pasteWaiting_ = false;
    WaitingKeys waitingKeys_;
    guint timer_ = 0;
    guint closeRequest_ = 0;
    // A press on the body waiting for the pointer to move before the window is dragged.
    struct PendingDrag {
        bool active = false;
        gint rootX = 0;
        gint rootY = 0;
    } pendingDrag_;
};

}  // namespace zantor::gtk
