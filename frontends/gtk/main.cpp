// pc-zantor: the calculator in one shaped window on the Linux desktop.
#include <cstdio>
#include <cstring>
#include <string>

#include "frontends/gtk/program.h"
#include "pictures/resources.h"
#include "zantor_version.h"

namespace {

constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage =
    "usage: pc-zantor [--help | --version]\n"
    "\n"
    "Opens the PC Zantor calculator in its own window. With a D-Bus session bus, a second\n"
    "start in the same session brings the open window forward instead; without one, every\n"
    "start opens a window of its own. A right-click opens the menu; man pc-zantor tells the\n"
    "PC keys, the menu's items and the files kept.\n"
    "\n"
    "Exit status: 0 done, 2 an unknown option or argument.\n"
    "\n"
    "  --help, -h   this text\n"
    "  --version    the program's name and version\n";

// An argument as one short line of printable ASCII, whatever bytes it holds.
std::string shown(const char* arg) {
    constexpr size_t kLongest = 64;
    std::string out;
    size_t i = 0;
    for (; arg[i] != '\0' && i < kLongest; ++i) {
        const auto c = static_cast<unsigned char>(arg[i]);
        if (c >= 0x20 && c < 0x7f && c != '\\' && c != '"') {
            out += char(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
    }
    if (arg[i] != '\0') out += "...";
    return out;
}

int printed(const char* text) {
    std::fputs(text, stdout);
    return std::fflush(stdout) == 0 ? kExitDone : kExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
    // The command line is answered before GTK or the session bus are touched: --help and
    // --version open no window and hand nothing to a calculator already running.
    bool help = false, version = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            help = true;
        } else if (std::strcmp(argv[i], "--version") == 0) {
            version = true;
        } else {
            std::fprintf(stderr, "pc-zantor: unknown option \"%s\" (see --help)\n",
                         shown(argv[i]).c_str());
            return kExitUsage;
        }
    }
    if (help) return printed(kUsage);
    if (version) return printed("pc-zantor (PC Zantor) " ZANTOR_VERSION "\n");
    return zantor::gtk::runProgram(argc > 0 ? argv[0] : "pc-zantor", zantor::embeddedResources());
}
