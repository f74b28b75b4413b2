#!/usr/bin/python3
"""Prints what a screen reader finds in pc-zantor over AT-SPI: one line per object, indented by
its depth, "role | name | text | key binding | states", for a test to search. Waits up to SECONDS (the
first argument, 10 by default) for the program to be on the bus; with more arguments, until
a line holds each of them. Exits 1 when the program or a line is not found."""
import sys
import time

import pyatspi
from gi.repository import GLib


def describe(obj):
    text = ""
    try:
        text = obj.queryText().getText(0, -1)
    except Exception:
        pass
    keys = ""
    try:
        action = obj.queryAction()
        keys = " ".join(action.getKeyBinding(i) for i in range(action.nActions))
    except Exception:
        pass
    states = []
    try:
        state = obj.getState()
        for name, value in (("checked", pyatspi.STATE_CHECKED), ("focused", pyatspi.STATE_FOCUSED)):
            if state.contains(value):
                states.append(name)
    except Exception:
        pass
    return "%s | %s | %s | %s | %s" % (obj.getRoleName(), obj.name or "", text, keys,
                                       " ".join(states))


def walk(obj, depth, lines, seen):
    if obj is None or depth > 30 or len(lines) > 5000:
        return
    lines.append("  " * depth + describe(obj))
    try:
        count = obj.childCount
    except Exception:
        return
    for i in range(min(count, 2000)):
        try:
            child = obj.getChildAtIndex(i)
        except Exception:
            continue
        walk(child, depth + 1, lines, seen)


def dump():
    desktop = pyatspi.Registry.getDesktop(0)
    lines = []
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "pc-zantor":
            walk(app, 0, lines, set())
    return lines


def main():
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 10
    wanted = sys.argv[2:]
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    lines = []
    while True:
        while context.pending():
            context.iteration(False)
        lines = dump()
        if lines and all(any(w in line for line in lines) for w in wanted):
            break
        if time.monotonic() > end:
            print("\n".join(lines))
            missing = [w for w in wanted if not any(w in line for line in lines)]
            print("NOT FOUND:", missing if lines else "pc-zantor on the bus")
            return 1
        time.sleep(0.2)
    print("\n".join(lines))
    return 0


sys.exit(main())
