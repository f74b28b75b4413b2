/* What the X server saw redrawn in one window: x_damage WINDOW SECONDS
   Prints "ready" once it listens, then, after SECONDS, one line "x y width height count"
   (the bounding box of every rectangle drawn in the window and its children, and how many
   there were; "0 0 0 0 0" for none). Built by the Wine suite with libxdamage. */
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/select.h>
#include <sys/time.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: x_damage WINDOW SECONDS\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) return 2;
    int event_base = 0, error_base = 0;
    if (!XDamageQueryExtension(display, &event_base, &error_base)) return 2;
    const Window window = (Window)strtoul(argv[1], NULL, 0);
    const double seconds = atof(argv[2]);
    XDamageCreate(display, window, XDamageReportRawRectangles);
    XSync(display, False);
    printf("ready\n");
    fflush(stdout);

    struct timeval start, now;
    gettimeofday(&start, NULL);
    int left = 0, top = 0, right = 0, bottom = 0, count = 0;
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != event_base + XDamageNotify) continue;
            const XDamageNotifyEvent* damage = (const XDamageNotifyEvent*)&event;
            const int x = damage->area.x, y = damage->area.y;
            const int r = x + damage->area.width, b = y + damage->area.height;
            if (count == 0 || x < left) left = x;
            if (count == 0 || y < top) top = y;
            if (count == 0 || r > right) right = r;
            if (count == 0 || b > bottom) bottom = b;
            ++count;
        }
        gettimeofday(&now, NULL);
        const double elapsed =
            (double)(now.tv_sec - start.tv_sec) + (double)(now.tv_usec - start.tv_usec) / 1e6;
        if (elapsed >= seconds) break;
        fd_set wait_for;
        FD_ZERO(&wait_for);
        FD_SET(ConnectionNumber(display), &wait_for);
        struct timeval step = {0, 20000};
        select(ConnectionNumber(display) + 1, &wait_for, NULL, NULL, &step);
    }
    printf("%d %d %d %d %d\n", left, top, right - left, bottom - top, count);
    XCloseDisplay(display);
    return 0;
}
