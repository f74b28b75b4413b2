#!/usr/bin/env bash
# Start-up time (launch to the window mapped, and to its first paint) and resident memory of
# pc-zantor under Xvfb, beside the same figures for galculator started the same way when it is
# installed. Each program is started RUNS times, each time in a fresh X server and session bus.
#   bench/gtk_startup.sh [BUILD_DIR] [RUNS]      (default build/release, 10 runs)
# The figures are medians. "first paint" is the first moment the window's pixels on screen are
# not all one colour; the same test is used for both programs. Memory is VmRSS one second
# after the first paint.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
runs=${2:-10}
program=$build/frontends/gtk/pc-zantor
[ -x "$program" ] || { echo "no $program: build first (cmake --build $build)" >&2; exit 1; }
for tool in Xvfb dbus-run-session cc; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/zantor-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The X server of each start is the real-window tests' own (tests/e2e/lib).
export ZANTOR_ROOT=$root ZANTOR_BUILD=$build
# shellcheck source=tests/e2e/lib/e2e.sh
source "$root/tests/e2e/lib/e2e.sh"
E2E_DIR=$work

# The stopwatch: starts the program itself, so the clock starts at the exec, and watches the
# X server for a viewable top-level window of the given class and for its first painted frame.
cat >"$work/first_paint.c" <<'EOF'
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static Window find_viewable(Display* d, Window w, const char* cls, int depth) {
    XClassHint hint;
    if (XGetClassHint(d, w, &hint)) {
        int match = hint.res_class && strcmp(hint.res_class, cls) == 0;
        XFree(hint.res_name);
        XFree(hint.res_class);
        XWindowAttributes a;
        if (match && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable &&
            a.width > 50 && a.height > 50)
            return w;
    }
    if (depth > 2) return 0;
    Window root, parent, *kids = NULL;
    unsigned n = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &kids, &n)) {
        for (unsigned i = 0; i < n && !found; ++i) found = find_viewable(d, kids[i], cls, depth + 1);
        if (kids) XFree(kids);
    }
    return found;
}

static int painted(Display* d, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) return 0;
    int x, y;
    Window child;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    XImage* img = XGetImage(d, DefaultRootWindow(d), x, y, a.width, a.height, AllPlanes, ZPixmap);
    if (!img) return 0;
    unsigned long first = XGetPixel(img, a.width / 2, a.height / 2);
    int differs = 0;
    for (int yy = 0; yy < a.height && !differs; yy += 7)
        for (int xx = 0; xx < a.width && !differs; xx += 7) differs = XGetPixel(img, xx, yy) != first;
    XDestroyImage(img);
    return differs;
}

static long rss_kb(pid_t pid) {
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    long kb = -1;
    if (!f) return kb;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmRSS: %ld", &kb) == 1) break;
    fclose(f);
    return kb;
}

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    Display* d = XOpenDisplay(NULL);
    if (!d) return 3;
    double t0 = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    double mapped = -1, shown = -1;
    Window w = 0;
    while (now_ms() - t0 < 20000) {
        if (!w) {
            w = find_viewable(d, DefaultRootWindow(d), argv[1], 0);
            if (w) mapped = now_ms() - t0;
        }
        if (w && painted(d, w)) {
            shown = now_ms() - t0;
            break;
        }
        usleep(1000);
    }
    if (shown >= 0) usleep(1000000);
    long kb = rss_kb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    if (shown < 0) return 4;
    printf("%.1f %.1f %ld\n", mapped, shown, kb);
    return 0;
}
EOF
cc -O2 -o "$work/first_paint" "$work/first_paint.c" -lX11

# One start in a fresh X server and bus: prints "mapped_ms painted_ms rss_kb".
one_start() {
    local class=$1
    shift
    start_xvfb >&2 || return 0
    NO_AT_BRIDGE=1 GDK_BACKEND=x11 \
        dbus-run-session -- "$work/first_paint" "$class" "$@" 2> >(grep -v 'fd limit' >&2) || true
    stop_processes "$XVFB_PID"
}

median() { sort -n | awk '{v[NR]=$1} END {if (NR == 0) print "-"; else if (NR % 2) print v[(NR+1)/2]; else printf "%.1f\n", (v[NR/2]+v[NR/2+1])/2}'; }

measure() {
    local name=$1 class=$2
    shift 2
    : >"$work/$name.txt"
    for _ in $(seq "$runs"); do one_start "$class" "$@" >>"$work/$name.txt"; done
    local done_runs
    done_runs=$(wc -l <"$work/$name.txt")
    printf '%-12s %6s ms %6s ms %8s kB   (%s of %s starts)\n' "$name" \
        "$(cut -d' ' -f1 "$work/$name.txt" | median)" "$(cut -d' ' -f2 "$work/$name.txt" | median)" \
        "$(cut -d' ' -f3 "$work/$name.txt" | median)" "$done_runs" "$runs"
}

printf '%-12s %9s %9s %11s\n' program mapped painted "resident"
measure pc-zantor PCZantor "$program"
if command -v galculator >/dev/null; then
    # galculator keeps its settings in the home folder: give it an empty one each time.
    export HOME=$work/home
    mkdir -p "$HOME/.config"
    measure galculator Galculator sh -c 'exec galculator 2>/dev/null'
else
    echo "galculator     (not installed: apt-get install galculator to compare)"
fi
