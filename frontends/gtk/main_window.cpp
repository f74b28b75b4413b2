#include "frontends/gtk/main_window.h"

#include <algorithm>
#include <cmath>

#include "engine/saturate.h"
#include "frontends/common/clipboard_text.h"
#include "frontends/common/close_mark.h"
#include "frontends/common/commands.h"
#include "frontends/common/context_menu.h"
#include "frontends/common/software_canvas.h"
#include "frontends/common/window_placement.h"
#include "frontends/common/window_region.h"
#include "frontends/gtk/app_icon.h"
#include "frontends/gtk/clipboard.h"
#include "frontends/gtk/dialogs.h"
#include "frontends/gtk/face_area.h"
#include "frontends/gtk/pc_keys.h"
#include "frontends/gtk/strings.h"
#include "pictures/resource_ids.h"

namespace zantor::gtk {

namespace {

// The window is the face's size, as the software framebuffer is.
constexpr int32_t kFaceWidth = kWindowWidth;
constexpr int32_t kFaceHeight = kWindowHeight;
constexpr guint kTimerPeriodMs = 500;
// The MainWindow a window widget belongs to, while it does.
constexpr const char* kMainWindowKey = "zantor-main-window";

int32_t pixelOf(double coordinate) {
    return saturateToInt32(std::floor(coordinate));
}

// Asked only for a key that typed a character beyond ASCII: the others need no Latin letter.
guint latinLetterOnKey(GdkDisplay* display, const WaitingKey& key) {
    if (gdk_keyval_to_unicode(key.keyval) < 0x80) return 0;
    GdkKeymapKey* entries = nullptr;
    guint* keyvals = nullptr;
    gint count = 0;
    GdkKeymap* keymap = gdk_keymap_get_for_display(display);
    if (!gdk_keymap_get_entries_for_keycode(keymap, key.hardwareKeycode, &entries, &keyvals,
                                            &count)) {
        return 0;
    }
    const guint latin = latinLetterOf(key.keyval, entries, keyvals, count);
    g_free(entries);
    g_free(keyvals);
    return latin;
}

}  // namespace

uint32_t MonotonicClock::nowMs() const {
    return static_cast<uint32_t>(static_cast<uint64_t>(g_get_monotonic_time() / 1000));
}

MainWindow* MainWindow::open(GtkApplication* app, std::unique_ptr<Calculator> calculator,
                             const ResourceSource& resources, KeptMachine& kept) {
    auto* self = new MainWindow(std::move(calculator), resources, kept);
    self->build(app);
    return self;
}

MainWindow::MainWindow(std::unique_ptr<Calculator> calculator, const ResourceSource& resources,
                       KeptMachine& kept)
    : calculator_(std::move(calculator)), resources_(resources), kept_(kept) {}

MainWindow::~MainWindow() {
    if (shape_ != nullptr) cairo_region_destroy(shape_);
    // The converted pictures go before the bitmaps they were made from.
    surfaces_.clear();
    calculator_.reset();
}

void MainWindow::build(GtkApplication* app) {
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* window = GTK_WINDOW(window_);
    gtk_window_set_title(window, loadString(IDS_TITLE));
    gtk_window_set_decorated(window, FALSE);
    gtk_window_set_resizable(window, FALSE);
    gtk_widget_set_app_paintable(window_, TRUE);
    // Every drawing of the icon, so a panel showing it small gets the small one and a dock or
    // Alt+Tab a large one.
    GList* icons = windowIconList();
    gtk_window_set_icon_list(window, icons);
    g_list_free_full(icons, g_object_unref);

    area_ = newFaceArea(*calculator_);
    gtk_widget_set_size_request(area_, kFaceWidth, kFaceHeight);
    gtk_widget_add_events(
        area_, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_BUTTON1_MOTION_MASK);
    gtk_container_add(GTK_CONTAINER(window_), area_);
    keyTips_ = std::make_unique<KeyTips>(area_, calculator_->keys);
    g_object_set_data(G_OBJECT(window_), kMainWindowKey, this);

    g_signal_connect(area_, "draw", G_CALLBACK(onDraw), this);
    g_signal_connect(area_, "button-press-event", G_CALLBACK(onButtonPress), this);
    g_signal_connect(area_, "button-release-event", G_CALLBACK(onButtonRelease), this);
    g_signal_connect(area_, "motion-notify-event", G_CALLBACK(onMotion), this);
    g_signal_connect(area_, "enter-notify-event", G_CALLBACK(onEnter), this);
    g_signal_connect(window_, "key-press-event", G_CALLBACK(onKeyPress), this);
    g_signal_connect(window_, "destroy", G_CALLBACK(onDestroy), this);

    gtk_application_add_window(app, window);
    calculator_->setWindow(this);
    applyShape();
    buildMenu();
    placeOnMonitor();
    gtk_widget_show_all(window_);
    timer_ = g_timeout_add(kTimerPeriodMs, onTimer, this);
}

void MainWindow::buildMenu() {
    // Held by us as well, so that its destruction with the window cannot race our own.
    menu_ = GTK_WIDGET(g_object_ref_sink(gtk_menu_new()));
    for (const MenuItem& item : contextMenu()) {
        if (item.command == IDM_EXIT) appendKeepItem();
        GtkWidget* entry = nullptr;
        if (item.text == nullptr) {
            entry = gtk_separator_menu_item_new();
        } else {
            entry = item.mnemonic != 0
                        ? gtk_menu_item_new_with_mnemonic(markedText(item, '_').c_str())
                        : gtk_menu_item_new_with_label(item.text);
            g_object_set_data(G_OBJECT(entry), "command", GINT_TO_POINTER(item.command));
            g_signal_connect(entry, "activate", G_CALLBACK(+[](GtkMenuItem* chosen, gpointer self) {
                                 static_cast<MainWindow*>(self)->runCommand(GPOINTER_TO_INT(
                                     g_object_get_data(G_OBJECT(chosen), "command")));
                             }),
                             this);
        }
        gtk_menu_shell_append(GTK_MENU_SHELL(menu_), entry);
    }
    gtk_widget_show_all(menu_);
    gtk_menu_attach_to_widget(GTK_MENU(menu_), window_, nullptr);
}

// The check item the resource menu does not have, just before Exit.
void MainWindow::appendKeepItem() {
    GtkWidget* entry =
        gtk_check_menu_item_new_with_mnemonic(markedText(kKeepMachineItem, '_').c_str());
    gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(entry), kept_.keeping());
    g_signal_connect(entry, "toggled", G_CALLBACK(+[](GtkCheckMenuItem* item, gpointer self) {
                         std::string problem;
                         const bool keep = gtk_check_menu_item_get_active(item);
                         if (!static_cast<MainWindow*>(self)->kept_.choose(keep, problem)) {
                             g_printerr("pc-zantor: %s\n", problem.c_str());
                         }
                     }),
                     this);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu_), entry);
}

void MainWindow::applyShape() {
    const auto rows = makeWindowRegion(resources_, IDB_FACE);
    if (!rows) {
        // No picture to cut from: the window keeps its full rectangle.
        const cairo_rectangle_int_t whole{0, 0, kFaceWidth, kFaceHeight};
        shape_ = cairo_region_create_rectangle(&whole);
        return;
    }
    shape_ = cairo_region_create();
    for (const Rect& run : *rows) {
        const cairo_rectangle_int_t rect{run.left, run.top, run.width(), run.height()};
        cairo_region_union_rectangle(shape_, &rect);
    }
    gtk_widget_shape_combine_region(window_, shape_);
}

void MainWindow::placeOnMonitor() {
    GdkDisplay* display = gtk_widget_get_display(window_);
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    if (monitor == nullptr) monitor = gdk_display_get_monitor(display, 0);
    if (monitor == nullptr) return;
    GdkRectangle work{};
    gdk_monitor_get_workarea(monitor, &work);
    const Point origin = windowPosition(
        Rect{work.x, work.y, work.x + work.width, work.y + work.height}, kFaceWidth, kFaceHeight);
    gtk_window_move(GTK_WINDOW(window_), origin.x, origin.y);
}

void MainWindow::bringForward(guint32 time) {
    if (window_ != nullptr) gtk_window_present_with_time(GTK_WINDOW(window_), time);
}

void MainWindow::repaint() {
    if (area_ != nullptr) gtk_widget_queue_draw(area_);
}

void MainWindow::requestClose() {
    // Closed from the main loop, after the key press that asked has finished.
    if (closeRequest_ == 0) closeRequest_ = g_idle_add(onCloseRequested, this);
}

gboolean MainWindow::onCloseRequested(gpointer data) {
    auto* self = static_cast<MainWindow*>(data);
    self->closeRequest_ = 0;
    gtk_window_close(GTK_WINDOW(self->window_));
    return G_SOURCE_REMOVE;
}

void MainWindow::runCommand(int command) {
    act(zantor::runCommand(*calculator_, command));
}

void MainWindow::act(Outcome outcome) {
    switch (outcome) {
        case Outcome::Repaint:
            repaint();
            break;
        case Outcome::About:
            runAboutDialog(GTK_WINDOW(window_), resources_);
            break;
        case Outcome::Licence:
            runLicenceViewer(GTK_WINDOW(window_), resources_);
            break;
        case Outcome::Exit:
            gtk_widget_destroy(window_);
            break;
        case Outcome::Copy:
            if (calculator_->display != nullptr) {
                copyToClipboard(window_, copyText(*calculator_->display).view());
            }
            break;
        case Outcome::Paste:
            // The keys typed until the clipboard answers wait for the paste.
            pasteWaiting_ = true;
            requestClipboardText(window_, onPasteText);
            break;
        case Outcome::NotOurs:
        case Outcome::Nothing:
            break;
    }
}

void MainWindow::onPasteText(GtkWidget* window, std::optional<std::string_view> text) {
    auto* self = static_cast<MainWindow*>(g_object_get_data(G_OBJECT(window), kMainWindowKey));
    if (self == nullptr) return;
    self->pasteWaiting_ = false;
    // A text refused changes nothing, so there is nothing to paint either.
    if (text && pasteNumber(*self->calculator_, *text)) self->repaint();
    // Then the keys that came meanwhile, until one of them pastes again.
    WaitingKey key;
    while (!self->pasteWaiting_ && self->waitingKeys_.pop(key)) {
        self->runKeyPress(key, nullptr);
        // Alt+X among them closes the window, and the MainWindow goes with it; the widget
        // itself is held until this returns.
        if (g_object_get_data(G_OBJECT(window), kMainWindowKey) == nullptr) return;
    }
}

void MainWindow::popUpMenu(const GdkEvent* trigger, bool fromKeyboard) {
    if (!fromKeyboard) {
        gtk_menu_popup_at_pointer(GTK_MENU(menu_), trigger);
        return;
    }
    // The menu key asks for the menu at the screen point (65535, 65535); pulled back onto the
    // screen, that puts the menu's bottom-right corner at the work area's bottom-right.
    GdkWindow* gdkWindow = gtk_widget_get_window(window_);
    GdkMonitor* monitor =
        gdk_display_get_monitor_at_window(gtk_widget_get_display(window_), gdkWindow);
    GdkRectangle work{0, 0, 65535, 65535};
    if (monitor != nullptr) gdk_monitor_get_workarea(monitor, &work);
    gint originX = 0, originY = 0;
    gdk_window_get_origin(gdkWindow, &originX, &originY);
    const GdkRectangle corner{std::min(65535, work.x + work.width) - originX,
                              std::min(65535, work.y + work.height) - originY, 1, 1};
    g_object_set(menu_, "anchor-hints", GDK_ANCHOR_SLIDE, nullptr);
    gtk_menu_popup_at_rect(GTK_MENU(menu_), gdkWindow, &corner, GDK_GRAVITY_NORTH_WEST,
                           GDK_GRAVITY_SOUTH_EAST, trigger);
}

gboolean MainWindow::onDraw(GtkWidget*, cairo_t* cr, gpointer data) {
    auto* self = static_cast<MainWindow*>(data);
    CairoCanvas canvas(cr, self->surfaces_);
    self->calculator_->paint(canvas, Rect{0, 0, kFaceWidth, kFaceHeight});
    return TRUE;
}

gboolean MainWindow::onButtonPress(GtkWidget*, GdkEventButton* event, gpointer data) {
    auto* self = static_cast<MainWindow*>(data);
    // A double click still arrives as two presses; the extra event adds nothing.
    self->keyTips_->pause();
    if (event->type != GDK_BUTTON_PRESS || event->button != GDK_BUTTON_PRIMARY) return TRUE;
    const int32_t x = pixelOf(event->x);
    const int32_t y = pixelOf(event->y);
    // Keys first, then the close mark, then the drag: a key press never moves the window.
    if (self->calculator_->pressAt(x, y)) {
        self->repaint();
    } else if (inCloseMark(x, y)) {
        gtk_widget_destroy(self->window_);
    } else {
        // The drag starts when the pointer moves with the button held. Started at once, a tap
        // whose release arrives with its press would leave the window manager's drag waiting,
        // and it would take the next click for itself.
        self->pendingDrag_ = {true, pixelOf(event->x_root), pixelOf(event->y_root)};
    }
    return TRUE;
}

gboolean MainWindow::onMotion(GtkWidget*, GdkEventMotion* event, gpointer data) {
    auto* self = static_cast<MainWindow*>(data);
    self->keyTips_->pointerAt(event->x_root, event->y_root, false);
    if (!self->pendingDrag_.active || (event->state & GDK_BUTTON1_MASK) == 0) return TRUE;
    // GDK also reports a motion at the press point itself when a grab ends (the context
    // menu's, just gone); a drag begun on that one can lose its release.
    if (pixelOf(event->x_root) == self->pendingDrag_.rootX &&
        pixelOf(event->y_root) == self->pendingDrag_.rootY)
        return TRUE;
    self->pendingDrag_.active = false;
    // A motion can be stale: a window manager's click grab holds the events back and lets
    // them go at once, the release queued behind this motion. The window manager would
    // then wait for a release that has already gone and take the next click for itself.
    if (!self->buttonStillHeld(reinterpret_cast<GdkEvent*>(event))) return TRUE;
    gtk_window_begin_move_drag(GTK_WINDOW(self->window_), GDK_BUTTON_PRIMARY,
                               self->pendingDrag_.rootX, self->pendingDrag_.rootY, event->time);
    return TRUE;
}

// Asks the pointer itself (on X a round trip, so every event the server has made so far
// is in before the answer).
bool MainWindow::buttonStillHeld(GdkEvent* motion) const {
    GdkDevice* pointer = gdk_event_get_device(motion);
    GdkWindow* window = gtk_widget_get_window(window_);
    if (pointer == nullptr || window == nullptr) return false;
    GdkModifierType state{};
    gdk_window_get_device_position(window, pointer, nullptr, nullptr, &state);
    return (state & GDK_BUTTON1_MASK) != 0;
}

bool MainWindow::overFace(double x, double y) const {
    return shape_ != nullptr && cairo_region_contains_point(shape_, pixelOf(x), pixelOf(y));
}

gboolean MainWindow::onButtonRelease(GtkWidget*, GdkEventButton* event, gpointer data) {
    auto* self = static_cast<MainWindow*>(data);
    if (event->button == GDK_BUTTON_PRIMARY) self->pendingDrag_.active = false;
    // X delivers a release to the window that had the press wherever the pointer is; the
    // window sees only releases over the face itself, so a key let go elsewhere stays held
    // until the next release over the face.
    if (!self->overFace(event->x, event->y)) return TRUE;
    if (event->button == GDK_BUTTON_PRIMARY) {
        if (self->calculator_->releaseKey()) self->repaint();
    } else if (event->button == GDK_BUTTON_SECONDARY) {
        // As on the PC, the menu opens when the right button comes up.
        self->popUpMenu(reinterpret_cast<GdkEvent*>(event), false);
    }
    return TRUE;
}

gboolean MainWindow::onKeyPress(GtkWidget*, GdkEventKey* event, gpointer data) {
    auto* self = static_cast<MainWindow*>(data);
    self->keyTips_->pause();
    const WaitingKey key{event->keyval, static_cast<GdkModifierType>(event->state),
                         event->hardware_keycode};
    if (self->pasteWaiting_) {
        self->waitingKeys_.push(key);
    } else {
        self->runKeyPress(key, reinterpret_cast<GdkEvent*>(event));
    }
    return TRUE;
}

void MainWindow::runKeyPress(const WaitingKey& key, const GdkEvent* trigger) {
    const bool shifted = (key.state & GDK_SHIFT_MASK) != 0;
    if (key.keyval == GDK_KEY_Menu || (key.keyval == GDK_KEY_F10 && shifted)) {
        popUpMenu(trigger, true);
        return;
    }
    const guint latin = latinLetterOnKey(gtk_widget_get_display(window_), key);
    if (const auto event = pcKeyEventOf(key.keyval, key.state, latin)) {
        act(runPcKey(*calculator_, *event));
    }
}

gboolean MainWindow::onEnter(GtkWidget*, GdkEventCrossing* event, gpointer data) {
    static_cast<MainWindow*>(data)->keyTips_->pointerAt(event->x_root, event->y_root, true);
    return FALSE;
}

gboolean MainWindow::onTimer(gpointer data) {
    auto* self = static_cast<MainWindow*>(data);
    if (self->calculator_->tick()) self->repaint();
    return G_SOURCE_CONTINUE;
}

void MainWindow::onDestroy(GtkWidget* window, gpointer data) {
    auto* self = static_cast<MainWindow*>(data);
    // Every close ends here; after OFF the machine saves as a fresh one.
    std::string problem;
    if (!self->kept_.close(*self->calculator_, problem)) {
        g_printerr("pc-zantor: %s\n", problem.c_str());
    }
    // A clipboard text on its way finds no window to key into.
    g_object_set_data(G_OBJECT(window), kMainWindowKey, nullptr);
    if (self->timer_ != 0) g_source_remove(self->timer_);
    if (self->closeRequest_ != 0) g_source_remove(self->closeRequest_);
    if (self->menu_ != nullptr) {
        gtk_widget_destroy(self->menu_);
        g_object_unref(self->menu_);
    }
    self->timer_ = self->closeRequest_ = 0;
    self->menu_ = nullptr;
    self->window_ = self->area_ = nullptr;
    delete self;
}

}  // namespace zantor::gtk
