/* What a window redrew, as the X server saw it: the DAMAGE extension's raw rectangles for one
 * window (and the windows inside it) over a stretch of time, added up into their bounding box.
 *
 *   damage_probe WINDOW-ID MILLISECONDS
 *
 * Prints "ready" once it listens (the caller then types its key), and after MILLISECONDS of
 * quiet following the last rectangle (or the whole time when nothing comes) one line:
 * "COUNT X Y W H" — the number of rectangles and their union in the window's coordinates, or
 * "0 0 0 0 0" when nothing was drawn. Exit 2 when the server lacks the extension or the
 * window is not there. */
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static long long now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

static int lost_window = 0;
static int on_error(Display* display, XErrorEvent* error) {
    (void)display;
    (void)error;
    lost_window = 1;
    return 0;
}

/* Each window of the tree gets its own damage object, offset to the top window's corner. */
typedef struct {
    Damage damage;
    Window window;
    int x, y;
} Watched;

static Watched watched[256];
static int watched_count = 0;

static void watch_tree(Display* display, Window window, int x, int y) {
    if (watched_count >= 256) return;
    watched[watched_count].damage = XDamageCreate(display, window, XDamageReportRawRectangles);
    watched[watched_count].window = window;
    watched[watched_count].x = x;
    watched[watched_count].y = y;
    watched_count++;
    Window root, parent, *children = NULL;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable)
            watch_tree(display, children[i], x + attributes.x, y + attributes.y);
    }
    if (children) XFree(children);
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: damage_probe WINDOW-ID MILLISECONDS\n");
        return 2;
    }
    Window window = (Window)strtoul(argv[1], NULL, 0);
    long quiet = strtol(argv[2], NULL, 10);
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "damage_probe: no X display\n");
        return 2;
    }
    int event_base, error_base;
    if (!XDamageQueryExtension(display, &event_base, &error_base)) {
        fprintf(stderr, "damage_probe: the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(on_error);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || lost_window) {
        fprintf(stderr, "damage_probe: no window %s\n", argv[1]);
        return 2;
    }
    /* A child that goes away meanwhile only raises an error that is ignored. */
    watch_tree(display, window, 0, 0);
    XSync(display, False);
    /* A new damage object reports the whole visible window at once: that is no drawing. */
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
    }
    printf("ready\n");
    fflush(stdout);

    long count = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    long long deadline = now_ms() + quiet;
    struct pollfd fd = {ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != event_base + XDamageNotify) continue;
            XDamageNotifyEvent* notify = (XDamageNotifyEvent*)&event;
            int dx = 0, dy = 0;
            for (int i = 0; i < watched_count; ++i)
                if (watched[i].damage == notify->damage) {
                    dx = watched[i].x;
                    dy = watched[i].y;
                }
            int x0 = notify->area.x + dx, y0 = notify->area.y + dy;
            int x1 = x0 + notify->area.width, y1 = y0 + notify->area.height;
            if (count == 0 || x0 < left) left = x0;
            if (count == 0 || y0 < top) top = y0;
            if (count == 0 || x1 > right) right = x1;
            if (count == 0 || y1 > bottom) bottom = y1;
            ++count;
            deadline = now_ms() + quiet;
        }
        long long wait = deadline - now_ms();
        if (wait <= 0) break;
        poll(&fd, 1, (int)wait);
    }
    if (count == 0)
        printf("0 0 0 0 0\n");
    else
        printf("%ld %d %d %d %d\n", count, left, top, right - left, bottom - top);
    return 0;
}
