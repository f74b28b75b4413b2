#include "frontends/gtk/main_window.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/saturate.h"
#include "frontends/common/strings.h"
#include "frontends/common/user_files.h"
#include "frontends/common/window_region.h"
#include "frontends/common/window_size.h"
#include "frontends/gtk/app_icon.h"
#include "frontends/gtk/clipboard.h"
#include "frontends/gtk/dialogs.h"
#include "frontends/gtk/face_area.h"
#include "frontends/gtk/menu_keys.h"
#include "frontends/gtk/pc_keys.h"
#include "pictures/resource_ids.h"

namespace zantor::gtk {

namespace {

// The window is the face's size, as the software framebuffer is.
constexpr int32_t kFaceWidth = kWindowWidth;
constexpr int32_t kFaceHeight = kWindowHeight;
// The MainWindow a window widget belongs to, while it does.
constexpr const char* kMainWindowKey = "zantor-main-window";

// The open window, for the X connection's end: when the connection is lost GDK ends the
// process from inside Xlib's error handler, so the machine is kept from there first.
MainWindow* gOpenWindow = nullptr;
XIOErrorHandler gGdkLostDisplay = nullptr;

int onLostDisplay(::Display* display) {
    MainWindow::keepOnLostDisplay();
    return gGdkLostDisplay != nullptr ? gGdkLostDisplay(display) : 1;
}

int32_t pixelOf(double coordinate) {
    return saturateToInt32(std::floor(coordinate));
}

// Asked only for a key that typed a character beyond ASCII: the others need no Latin letter.
guint latinLetterOnKey(GdkDisplay* display, const GdkEventKey& key) {
    if (gdk_keyval_to_unicode(key.keyval) < 0x80) return 0;
    GdkKeymapKey* entries = nullptr;
    guint* keyvals = nullptr;
    gint count = 0;
    GdkKeymap* keymap = gdk_keymap_get_for_display(display);
    if (!gdk_keymap_get_entries_for_keycode(keymap, key.hardware_keycode, &entries, &keyvals,
                                            &count)) {
        return 0;
    }
    const guint latin = latinLetterOf(key.keyval, entries, keyvals, count);
    g_free(entries);
    g_free(keyvals);
    return latin;
}

PointerButton buttonOf(const GdkEventButton& event) {
    if (event.type != GDK_BUTTON_PRESS && event.type != GDK_BUTTON_RELEASE)
        return PointerButton::Other;
    if (event.button == GDK_BUTTON_PRIMARY) return PointerButton::Primary;
    if (event.button == GDK_BUTTON_SECONDARY) return PointerButton::Secondary;
    return PointerButton::Other;
}

}  // namespace

uint32_t MonotonicClock::nowMs() const {
    return static_cast<uint32_t>(static_cast<uint64_t>(g_get_monotonic_time() / 1000));
}

MainWindow* MainWindow::open(GtkApplication* app, const ResourceSource& resources,
                             const Clock& clock) {
    auto* self = new MainWindow(resources, clock);
    if (!self->core_.start(resources)) {
        delete self;
        return nullptr;
    }
    self->build(app);
    gOpenWindow = self;
    GdkDisplay* display = gtk_widget_get_display(self->window_);
    if (GDK_IS_X11_DISPLAY(display) && gGdkLostDisplay == nullptr)
        gGdkLostDisplay = XSetIOErrorHandler(onLostDisplay);
    return self;
}

void MainWindow::keepOnLostDisplay() {
    if (gOpenWindow == nullptr) return;
    gOpenWindow->endedBySystem_ = true;
    gOpenWindow->core_.end();
}

void MainWindow::endProgram() {
    endedBySystem_ = true;
    if (window_ != nullptr) gtk_widget_destroy(window_);
}

MainWindow::MainWindow(const ResourceSource& resources, const Clock& clock)
    : resources_(resources), core_(*this, clock, userConfigFolder()) {}

MainWindow::~MainWindow() {
    core_.end();
    if (shape_ != nullptr) cairo_region_destroy(shape_);
    // The converted pictures go before the bitmaps they were made from.
    surfaces_.clear();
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

    area_ = newFaceArea(core_);
    gtk_widget_set_size_request(area_, kFaceWidth, kFaceHeight);
    gtk_widget_add_events(
        area_, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_BUTTON1_MOTION_MASK);
    gtk_container_add(GTK_CONTAINER(window_), area_);
    keyTips_ = std::make_unique<KeyTips>(area_, core_);
    g_object_set_data(G_OBJECT(window_), kMainWindowKey, this);

    g_signal_connect(area_, "draw", G_CALLBACK(onDraw), this);
    g_signal_connect(area_, "button-press-event", G_CALLBACK(onButtonPress), this);
    g_signal_connect(area_, "button-release-event", G_CALLBACK(onButtonRelease), this);
    g_signal_connect(area_, "motion-notify-event", G_CALLBACK(onMotion), this);
    g_signal_connect(area_, "enter-notify-event", G_CALLBACK(onEnter), this);
    g_signal_connect(window_, "key-press-event", G_CALLBACK(onKeyPress), this);
    g_signal_connect(window_, "configure-event", G_CALLBACK(onConfigure), this);
    g_signal_connect(window_, "destroy", G_CALLBACK(onDestroy), this);

    gtk_application_add_window(app, window);
    applyShape();
    buildMenu();
    placeOnMonitor();
    gtk_widget_show_all(window_);
    tape_ = std::make_unique<TapeWindow>(GTK_WINDOW(window_), core_);
    if (tapeWanted_) {
        // Open again as it was left; the keyboard stays with the face at a start.
        tape_->show(true);
        gtk_window_present(GTK_WINDOW(window_));
    }
    showWaitingMessages();
}

void MainWindow::showWaitingMessages() {
    for (const auto& [title, text] : std::exchange(waitingMessages_, {}))
        showMessageBox(GTK_WINDOW(window_), title, text);
}

void MainWindow::buildMenu() {
    // Held by us as well, so that its destruction with the window cannot race our own.
    menu_ = GTK_WIDGET(g_object_ref_sink(gtk_menu_new()));
    for (const ProgramMenuItem& item : core_.menuItems()) {
        GtkWidget* entry = nullptr;
        if (item.text == nullptr) {
            gtk_menu_shell_append(GTK_MENU_SHELL(menu_), gtk_separator_menu_item_new());
            continue;
        }
        const MenuItem plain{item.text, item.command, item.mnemonic};
        if (item.checkable) {
            entry = gtk_check_menu_item_new_with_mnemonic(markedText(plain, '_').c_str());
            gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(entry), item.checked);
            showPcKey(entry, item.pcKey);
            checkItems_.push_back(entry);
        } else {
            entry = item.mnemonic != 0
                        ? gtk_menu_item_new_with_mnemonic(markedText(plain, '_').c_str())
                        : gtk_menu_item_new_with_label(item.text);
            showPcKey(entry, item.pcKey);
        }
        g_object_set_data(G_OBJECT(entry), "command", GINT_TO_POINTER(item.command));
        g_signal_connect(
            entry, item.checkable ? "toggled" : "activate",
            G_CALLBACK(+[](GtkMenuItem* chosen, gpointer data) {
                auto* self = static_cast<MainWindow*>(data);
                const int command = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(chosen), "command"));
                // A check item set to what the core already holds (menuChanged) asks nothing.
                if (GTK_IS_CHECK_MENU_ITEM(chosen)) {
                    const bool active = gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(chosen));
                    for (const ProgramMenuItem& now : self->core_.menuItems())
                        if (now.command == command && now.checked == active) return;
                }
                self->core_.runCommand(command);
            }),
            this);
        gtk_menu_shell_append(GTK_MENU_SHELL(menu_), entry);
    }
    gtk_widget_show_all(menu_);
    gtk_menu_attach_to_widget(GTK_MENU(menu_), window_, nullptr);
}

void MainWindow::menuChanged() {
    // The check items (the tape window, the keep item) as the core has them now.
    for (GtkWidget* entry : checkItems_) {
        const int command = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(entry), "command"));
        for (const ProgramMenuItem& item : core_.menuItems()) {
            if (item.command == command)
                gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(entry), item.checked);
        }
    }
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
    // A kept place on the screen nearest to it; otherwise the primary one.
    const std::optional<Point> kept = core_.keptPlace();
    GdkMonitor* monitor = kept ? gdk_display_get_monitor_at_point(display, kept->x, kept->y)
                               : gdk_display_get_primary_monitor(display);
    if (monitor == nullptr) monitor = gdk_display_get_monitor(display, 0);
    if (monitor == nullptr) return;
    GdkRectangle work{};
    gdk_monitor_get_workarea(monitor, &work);
    const Point origin =
        core_.startPosition(Rect{work.x, work.y, work.x + work.width, work.y + work.height},
                            kFaceWidth, kFaceHeight, gdk_monitor_get_scale_factor(monitor));
    gtk_window_move(GTK_WINDOW(window_), origin.x, origin.y);
}

void MainWindow::bringForward(guint32 time) {
    if (window_ != nullptr) gtk_window_present_with_time(GTK_WINDOW(window_), time);
}

void MainWindow::repaint(std::span<const Rect> rects) {
    if (area_ == nullptr) return;
    for (const Rect& r : rects)
        gtk_widget_queue_draw_area(area_, r.left, r.top, r.width(), r.height());
}

void MainWindow::announce(std::string_view) {
    // The face's accessible reads the core's words once the key is done.
    if (area_ != nullptr) updateFaceAccessible(area_);
}

void MainWindow::showFocus(KeyCode) {
    // The face's accessible moves its focus to the key the core holds.
    if (area_ != nullptr) showFaceFocus(area_);
}

void MainWindow::showAbout() {
    runAboutDialog(GTK_WINDOW(window_), resources_);
}

void MainWindow::showLicence() {
    runLicenceViewer(GTK_WINDOW(window_), resources_);
}

void MainWindow::showMessage(std::string_view title, std::string_view text) {
    if (endedBySystem_) return;
    if (destroying_ || !core_.running()) {
        // The start failed, or the last save at the close: a box of its own, read before the
        // program ends.
        runMessageBox(nullptr, title, text);
    } else if (window_ == nullptr) {
        waitingMessages_.emplace_back(title, text);
    } else {
        showMessageBox(GTK_WINDOW(window_), title, text);
    }
}

void MainWindow::reportProblem(std::string_view line) {
    g_printerr("pc-zantor: %.*s\n", static_cast<int>(line.size()), line.data());
}

void MainWindow::putOnClipboard(std::string_view text) {
    copyToClipboard(window_, text);
}

void MainWindow::requestClipboardText() {
    zantor::gtk::requestClipboardText(window_, onPasteText);
}

void MainWindow::onPasteText(GtkWidget* window, std::optional<std::string_view> text) {
    // A clipboard text on its way after the window closed finds no window to key into.
    auto* self = static_cast<MainWindow*>(g_object_get_data(G_OBJECT(window), kMainWindowKey));
    if (self == nullptr) return;
    if (text) {
        self->core_.pasteArrived(*text);
    } else {
        self->core_.pasteFailed();
    }
}

void MainWindow::beep() {
    if (window_ != nullptr) gdk_display_beep(gtk_widget_get_display(window_));
}

void MainWindow::startTimer(ProgramTimer timer, uint32_t periodMs) {
    stopTimer(timer);
    timers_[static_cast<size_t>(timer)] = g_timeout_add(
        periodMs, timer == ProgramTimer::Display ? onDisplayTimer : onSaveTimer, this);
}

void MainWindow::stopTimer(ProgramTimer timer) {
    guint& source = timers_[static_cast<size_t>(timer)];
    if (source != 0) g_source_remove(source);
    source = 0;
}

gboolean MainWindow::onDisplayTimer(gpointer data) {
    static_cast<MainWindow*>(data)->core_.timerFired(ProgramTimer::Display);
    return G_SOURCE_CONTINUE;
}

gboolean MainWindow::onSaveTimer(gpointer data) {
    static_cast<MainWindow*>(data)->core_.timerFired(ProgramTimer::Save);
    return G_SOURCE_CONTINUE;
}

void MainWindow::closeProgram() {
    // Closed from the main loop, after the event that asked has finished.
    if (closeRequest_ == 0) closeRequest_ = g_idle_add(onCloseRequested, this);
}

gboolean MainWindow::onCloseRequested(gpointer data) {
    auto* self = static_cast<MainWindow*>(data);
    self->closeRequest_ = 0;
    gtk_widget_destroy(self->window_);
    return G_SOURCE_REMOVE;
}

void MainWindow::beginWindowDrag() {
    // The drag starts when the pointer moves with the button held. Started at once, a tap
    // whose release arrives with its press would leave the window manager's drag waiting, and
    // it would take the next click for itself.
    pendingDrag_ = {true, pressRootX_, pressRootY_};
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
    // Only the part GTK asks for: the face there, the display and the held key over it
    // (cut to the clip by cairo).
    GdkRectangle clip{0, 0, kFaceWidth, kFaceHeight};
    if (!gdk_cairo_get_clip_rectangle(cr, &clip)) return TRUE;
    CairoCanvas canvas(cr, self->surfaces_);
    self->core_.paint(canvas, Rect{clip.x, clip.y, clip.x + clip.width, clip.y + clip.height});
    return TRUE;
}

gboolean MainWindow::onButtonPress(GtkWidget*, GdkEventButton* event, gpointer data) {
    auto* self = static_cast<MainWindow*>(data);
    self->pressRootX_ = pixelOf(event->x_root);
    self->pressRootY_ = pixelOf(event->y_root);
    // A double click still arrives as two presses; the extra event only stops the tips.
    self->core_.pointerDown(pixelOf(event->x), pixelOf(event->y), buttonOf(*event));
    return TRUE;
}

gboolean MainWindow::onMotion(GtkWidget*, GdkEventMotion* event, gpointer data) {
    auto* self = static_cast<MainWindow*>(data);
    self->core_.pointerMoved(event->x_root, event->y_root);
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
        self->core_.pointerUp(pixelOf(event->x), pixelOf(event->y), PointerButton::Primary);
    } else if (event->button == GDK_BUTTON_SECONDARY) {
        // As on the PC, the menu opens when the right button comes up.
        self->popUpMenu(reinterpret_cast<GdkEvent*>(event), false);
    }
    return TRUE;
}

gboolean MainWindow::onKeyPress(GtkWidget*, GdkEventKey* event, gpointer data) {
    auto* self = static_cast<MainWindow*>(data);
    const auto state = static_cast<GdkModifierType>(event->state);
    if (event->keyval == GDK_KEY_Menu ||
        (event->keyval == GDK_KEY_F10 && (state & GDK_SHIFT_MASK) != 0)) {
        // Typed all the same: the tips stop.
        self->core_.runPcKey(PcKeyEvent{});
        self->popUpMenu(reinterpret_cast<GdkEvent*>(event), true);
        return TRUE;
    }
    const guint latin = latinLetterOnKey(gtk_widget_get_display(self->window_), *event);
    self->core_.runPcKey(pcKeyEventOf(event->keyval, state, latin).value_or(PcKeyEvent{}));
    return TRUE;
}

gboolean MainWindow::onConfigure(GtkWidget* window, GdkEventConfigure*, gpointer data) {
    // Moved by a drag, the window manager or the program itself: the window's place as GDK
    // keeps it, in the same coordinates gtk_window_move takes. The tape window follows.
    if (!gtk_widget_get_mapped(window)) return FALSE;
    auto* self = static_cast<MainWindow*>(data);
    gint x = 0, y = 0;
    gtk_window_get_position(GTK_WINDOW(window), &x, &y);
    self->core_.windowMoved(Point{x, y});
    if (self->tape_ != nullptr && self->core_.tapeShown()) self->tape_->followFace();
    return FALSE;
}

void MainWindow::showTape(bool shown) {
    tapeWanted_ = shown;
    if (tape_ != nullptr) tape_->show(shown);
}

void MainWindow::refreshTape() {
    if (tape_ != nullptr && tapeWanted_) tape_->refresh();
}

gboolean MainWindow::onEnter(GtkWidget*, GdkEventCrossing* event, gpointer data) {
    static_cast<MainWindow*>(data)->core_.pointerEntered(event->x_root, event->y_root);
    return FALSE;
}

void MainWindow::onDestroy(GtkWidget* window, gpointer data) {
    auto* self = static_cast<MainWindow*>(data);
    // Every close ends here; after OFF the machine saves as a fresh one.
    self->destroying_ = true;
    self->core_.end();
    gOpenWindow = nullptr;
    // The tips let go of the face while it is there; the tape window goes with it.
    self->keyTips_.reset();
    self->tape_.reset();
    // A clipboard text on its way finds no window to key into.
    g_object_set_data(G_OBJECT(window), kMainWindowKey, nullptr);
    for (guint& source : self->timers_) {
        if (source != 0) g_source_remove(source);
        source = 0;
    }
    if (self->closeRequest_ != 0) g_source_remove(self->closeRequest_);
    if (self->menu_ != nullptr) {
        gtk_widget_destroy(self->menu_);
        g_object_unref(self->menu_);
    }
    self->closeRequest_ = 0;
    self->menu_ = nullptr;
    self->checkItems_.clear();
    self->window_ = self->area_ = nullptr;
    // Deleted once the event being handled is done: a window closed by a signal while a box
    // runs its own loop returns into the core that opened the box.
    g_idle_add(onDeleteLater, self);
}

gboolean MainWindow::onDeleteLater(gpointer data) {
    delete static_cast<MainWindow*>(data);
    return G_SOURCE_REMOVE;
}

}  // namespace zantor::gtk
