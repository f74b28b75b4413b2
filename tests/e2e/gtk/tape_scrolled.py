#!/usr/bin/python3
"""Checks over AT-SPI that pc-zantor's tape list shows its newest line: the last row of the
list named "Tape" lies inside the scroll pane around it, and (with more lines than fit) the
first does not. Prints what it found; exits 1 when it does not hold."""
import sys
import time

import pyatspi


def find(obj, role, name, depth=0):
    if obj is None or depth > 30:
        return None
    if obj.getRoleName() == role and obj.name == name:
        return obj
    for i in range(obj.childCount):
        found = find(obj.getChildAtIndex(i), role, name, depth + 1)
        if found is not None:
            return found
    return None


def extents(obj):
    e = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def main():
    end = time.monotonic() + 10
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is None or app.name != "pc-zantor":
                continue
            tape = find(app, "list", "Tape")
            if tape is None or tape.childCount < 2:
                continue
            pane = tape.parent
            while pane is not None and pane.getRoleName() != "scroll pane":
                pane = pane.parent
            px, py, pw, ph = extents(pane)
            fx, fy, fw, fh = extents(tape.getChildAtIndex(0))
            lx, ly, lw, lh = extents(tape.getChildAtIndex(tape.childCount - 1))
            newest_shown = py <= ly and ly + lh <= py + ph
            oldest_hidden = fy + fh <= py
            print("pane", (px, py, pw, ph), "first", (fx, fy, fw, fh), "last", (lx, ly, lw, lh),
                  "lines", tape.childCount)
            if newest_shown and oldest_hidden:
                return 0
        time.sleep(0.3)
    return 1


sys.exit(main())
