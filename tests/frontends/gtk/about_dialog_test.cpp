// The About box shows the texts the Win32 resources are made from, exactly and in template
// order. The box is built (not run) on a private X server; without Xvfb the test is skipped.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "frontends/common/about_text.h"
#include "frontends/gtk/dialogs.h"
#include "pictures/resources.h"

extern char** environ;

namespace zantor::gtk {
namespace {

// Xvfb on a display number it picks itself, and GTK on it, for the tests of this file.
class AboutDialog : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        int fds[2];
        if (pipe(fds) != 0) return;
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb", "-screen",    "0",        "640x480x24", "-nolisten",
                              "tcp",  "-displayfd", fd.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned =
            posix_spawnp(&server_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (spawned != 0) {
            server_ = 0;
            close(fds[0]);
            return;
        }
        // The server writes its display number once it accepts clients.
        std::string number;
        pollfd ready{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&ready, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        setenv("GDK_BACKEND", "x11", 1);
        setenv("NO_AT_BRIDGE", "1", 1);
        ready_ = gtk_init_check(nullptr, nullptr);
    }

    static void TearDownTestSuite() {
        if (ready_) gdk_display_close(gdk_display_get_default());
        ready_ = false;
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
        server_ = 0;
    }

    void SetUp() override {
        if (!ready_) GTEST_SKIP() << "no X server for GTK (Xvfb missing?)";
    }

    static pid_t server_;
    static bool ready_;
};
pid_t AboutDialog::server_ = 0;
bool AboutDialog::ready_ = false;

// The texts of the labels in `widget`, in the order they were put there; a button's own
// label is left out.
void collectLabels(GtkWidget* widget, std::vector<std::string>& texts) {
    if (GTK_IS_LABEL(widget)) {
        texts.emplace_back(gtk_label_get_text(GTK_LABEL(widget)));
    } else if (GTK_IS_CONTAINER(widget) && !GTK_IS_BUTTON(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* child = children; child != nullptr; child = child->next) {
            collectLabels(GTK_WIDGET(child->data), texts);
        }
        g_list_free(children);
    }
}

TEST_F(AboutDialog, ShowsTheSharedTextsExactly) {
    const DialogParts box = buildAboutDialog(nullptr, embeddedResources());
    std::vector<std::string> labels;
    collectLabels(box.window, labels);
    const std::string title = gtk_window_get_title(GTK_WINDOW(box.window));
    const std::string button = gtk_button_get_label(GTK_BUTTON(box.ok));
    gtk_widget_destroy(box.window);

    EXPECT_EQ(title, about::kCaption);
    // The build line shows the date in place of the template's "Build".
    EXPECT_THAT(labels, ::testing::ElementsAre(about::kProduct, about::kContact, about::kVersion,
                                               about::kBuildDateLine));
    EXPECT_EQ(button, about::kOk);
    EXPECT_STREQ(about::kBuildDateLine, "Build date: Jan 21 2003");
}

}  // namespace
}  // namespace zantor::gtk
