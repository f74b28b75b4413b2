// The program's life: one application per desktop session, one calculator, one window.
#include "frontends/gtk/program.h"

#include <glib-unix.h>
#include <gtk/gtk.h>
#include <signal.h>

#include "frontends/common/strings.h"
#include "frontends/gtk/dialogs.h"
#include "frontends/gtk/main_window.h"
#include "pictures/resource_ids.h"
#include "pictures/resources.h"

namespace {

using zantor::loadString;
using zantor::gtk::MainWindow;

// One application id per desktop session: a second start hands over to the first.
constexpr const char* kApplicationId = "org.pczantor.PCZantor";

struct Program {
    GtkApplication* app = nullptr;
    zantor::gtk::MonotonicClock clock;
    const zantor::ResourceSource* resources = nullptr;
    MainWindow* window = nullptr;
};

void onWindowGone(GtkApplication*, GtkWindow*, gpointer data) {
    auto& program = *static_cast<Program*>(data);
    program.window = nullptr;  // the main window is the only one the application holds
}

// Told to end (a logout, kill, Ctrl+C in a terminal): the window closes as by Exit, so the
// machine is kept. Run from the main loop, never from the signal handler itself.
gboolean onEndSignal(gpointer data) {
    auto& program = *static_cast<Program*>(data);
    if (program.window != nullptr) {
        program.window->endProgram();
    } else {
        g_application_quit(G_APPLICATION(program.app));
    }
    return G_SOURCE_CONTINUE;
}

// GTK names the program's class itself while it starts, so ours is set after that and
// before any window exists: the window manager sees it as WM_CLASS.
void onStartup(GApplication*, gpointer data) {
    gdk_set_program_class(loadString(IDS_CLASS));
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) g_unix_signal_add(signal, onEndSignal, data);
}

// The first start opens the window; every later start, in this process or another, only
// brings it forward.
void onActivate(GtkApplication* app, gpointer data) {
    auto& program = *static_cast<Program*>(data);
    if (program.window != nullptr) {
        program.window->bringForward(GDK_CURRENT_TIME);
        // A modal dialog must stay above the window it locks, and keep the keyboard.
        zantor::gtk::presentOpenDialog(GDK_CURRENT_TIME);
        return;
    }
    // Held so the application does not end before a start-up error is read.
    g_application_hold(G_APPLICATION(app));
    program.window = MainWindow::open(app, *program.resources, program.clock);
    g_application_release(G_APPLICATION(app));
    if (program.window == nullptr) g_application_quit(G_APPLICATION(app));
}

}  // namespace

namespace zantor::gtk {

int runProgram(const char* programName, const ResourceSource& resources) {
    // Shaped, self-placed windows need X; on a Wayland desktop that is its X server.
    gdk_set_allowed_backends("x11,*");
    // The face is drawn with cairo alone; without this GDK loads the GL stack at start-up to
    // choose visuals, which costs more memory (about 55 MB with a software renderer) than the
    // rest of the program together. A value the user set is left as it is.
    g_setenv("GDK_GL", "disable", FALSE);
    g_set_application_name(loadString(IDS_TITLE));

    Program program;
    program.resources = &resources;
    GtkApplication* app = gtk_application_new(kApplicationId, G_APPLICATION_DEFAULT_FLAGS);
    program.app = app;
    g_signal_connect(app, "startup", G_CALLBACK(onStartup), &program);
    g_signal_connect(app, "activate", G_CALLBACK(onActivate), &program);
    g_signal_connect(app, "window-removed", G_CALLBACK(onWindowGone), &program);
    // The program takes no command line: only the program name is passed on.
    char* arguments[] = {const_cast<char*>(programName), nullptr};
    g_application_run(G_APPLICATION(app), 1, arguments);
    // The window's own clean-up waits in the loop.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    g_object_unref(app);
    return 0;
}

}  // namespace zantor::gtk
