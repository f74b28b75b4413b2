// zantor-damage-probe WINDOW MILLISECONDS: the rectangles the X server reports drawn in a
// window, one "x y width height" line each, for the given time; "ready" first, once the
// server reports to it. For the real-window test of what a key repaints.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zantor-damage-probe WINDOW MILLISECONDS\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int eventBase = 0, errorBase = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &eventBase, &errorBase)) {
        std::fprintf(stderr, "zantor-damage-probe: no X server with the damage extension\n");
        return 1;
    }
    const auto window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    const Damage damage = XDamageCreate(display, window, XDamageReportRawRectangles);
    // The server first reports the whole window as drawn, as for any new listener: that report
    // is dropped.
    XSync(display, False);
    XDamageSubtract(display, damage, None, None);
    XSync(display, False);
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
    }
    std::printf("ready\n");
    std::fflush(stdout);
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atoi(argv[2]));
    while (std::chrono::steady_clock::now() < end) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != eventBase + XDamageNotify) continue;
            const auto& drawn = reinterpret_cast<const XDamageNotifyEvent&>(event);
            std::printf("%d %d %d %d\n", drawn.area.x, drawn.area.y, drawn.area.width,
                        drawn.area.height);
            std::fflush(stdout);
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 10);
    }
    XDamageDestroy(display, damage);
    XCloseDisplay(display);
    return 0;
}
