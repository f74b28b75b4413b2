#!/usr/bin/python3
"""What a screen reader gets from pc-zantor over AT-SPI, read as Orca reads it.

Run inside the test's session bus with the accessibility bus up and the program started with
its bridge. Checks the face's tree (the display and forty named keys with their places and a
press action), the display's focus, and the events a reader speaks after keys typed, pressed
through the action and clicked where the keys say they are. Prints one line per fault and the
events it heard; exits 1 on any fault.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

faults = []
heard = []  # (event type, text it carries)


def fault(message):
    faults.append(message)
    print("FAULT:", message)


def pump(seconds):
    """Lets events arrive for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def wait_until(what, seconds, condition):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        try:
            if condition():
                return True
        except Exception:
            pass
    fault("timed out waiting for " + what)
    return False


def find_face():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.name != "pc-zantor":
            continue
        for j in range(app.childCount):
            frame = app.getChildAtIndex(j)
            for k in range(frame.childCount):
                child = frame.getChildAtIndex(k)
                if child.childCount == 41:
                    return child
    return None


def text_of(obj):
    return obj.queryText().getText(0, -1)


def on_event(event):
    carried = event.any_data if isinstance(event.any_data, str) else ""
    heard.append((str(event.type), carried))


def heard_saying(words):
    return any(words in text for _, text in heard)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def main():
    face = None

    def found():
        nonlocal face
        face = find_face()
        return face is not None

    if not wait_until("the face with 41 children on the bus", 10, found):
        return
    display = face.getChildAtIndex(0)
    keys = [face.getChildAtIndex(i) for i in range(1, 41)]

    # The tree: the display, then forty keys, each named, placed and pressable.
    if display.getRoleName() != "status bar":
        fault("the display is a %s, not a status bar" % display.getRoleName())
    if not text_of(display).startswith("Display is 0.00"):
        fault("the display says %r at start" % text_of(display))
    names = set()
    window = face.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    for key in keys:
        role, name = key.getRoleName(), key.name
        if role not in ("push button", "toggle button"):
            fault("key %r has role %s" % (name, role))
        if not name:
            fault("a key has no name")
        if name in names:
            fault("two keys are named %r" % name)
        names.add(name)
        e = key.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        inside = (window.x <= e.x and e.x + e.width <= window.x + window.width and
                  window.y <= e.y and e.y + e.height <= window.y + window.height)
        if e.width < 30 or e.height < 25 or not inside:
            fault("key %r lies at %s" % (name, (e.x, e.y, e.width, e.height)))
        action = key.queryAction()
        if action.nActions != 1 or action.getName(0) != "press":
            fault("key %r has actions %s" % (name, [action.getName(i) for i in range(action.nActions)]))
        if not key.description.startswith("PC keys: "):
            fault("key %r is described as %r" % (name, key.description))
    toggles = sorted(k.name for k in keys if k.getRoleName() == "toggle button")
    if toggles != ["orange shift", "purple shift"]:
        fault("the toggle buttons are %s" % toggles)

    def key_named(label):
        for key in keys:
            if key.name == label or key.name.startswith(label + ","):
                return key
        fault("no key is named %r" % label)
        return None

    for kind in ("object:text-changed:insert", "object:property-change:accessible-name",
                 "object:state-changed:focused", "object:announcement"):
        pyatspi.Registry.registerEventListener(on_event, kind)

    # The window has the keyboard (the test focused it): the display has the focus.
    wait_until("the display to have the focus", 5,
               lambda: display.getState().contains(pyatspi.STATE_FOCUSED))

    # The loan's payment typed by the keyboard map's letters.
    xdotool("key", "--delay", "30", *"3 6 0 n 6 i 1 0 0 0 0 0 v 0 f p".split())
    if wait_until("the display to say minus 599.55", 10,
                  lambda: "minus 599.55" in text_of(display)):
        wait_until("an event saying minus 599.55", 5, lambda: heard_saying("minus 599.55"))
        if display.name != text_of(display):
            fault("the display's name %r is not its text" % display.name)

    # Escape clears; the key named 7 pressed through the accessibility API keys a 7.
    xdotool("key", "Escape")
    wait_until("the display to say 0.00 again", 5, lambda: text_of(display) == "Display is 0.00")
    seven = key_named("7; orange: x bar and y bar, means; purple: sum of x squared")
    if seven is not None:
        seven.queryAction().doAction(0)
        wait_until("the display to say 7 after the action", 5,
                   lambda: text_of(display) == "Display is 7")
        wait_until("an event saying 7", 5, lambda: heard_saying("Display is 7"))

    # A click at the middle of where the key named 8 says it lies keys an 8.
    eight = key_named("8; orange: Sx and Sy, sample standard deviations; purple: sum of y squared")
    if eight is not None:
        e = eight.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        middle = (e.x + e.width // 2, e.y + e.height // 2)
        under = face.queryComponent().getAccessibleAtPoint(*middle, pyatspi.DESKTOP_COORDS)
        if under is None or under.name != eight.name:
            fault("the face has %r at the middle of the key named 8" % (under and under.name))
        xdotool("mousemove", str(e.x + e.width // 2), str(e.y + e.height // 2), "click", "1")
        wait_until("the display to say 78 after the click", 5,
                   lambda: text_of(display) == "Display is 78")

    # An error is spoken with the number.
    xdotool("key", "--delay", "30", "Escape", "1", "slash", "0", "Return")
    wait_until("the display to say the function error", 5,
               lambda: text_of(display) == "Display is 0.00, function error")

    # The orange shift's toggle shows the shift.
    orange = key_named("orange shift")
    if orange is not None:
        orange.queryAction().doAction(0)
        wait_until("the orange shift to be checked", 5,
                   lambda: orange.getState().contains(pyatspi.STATE_CHECKED))

    # The keys from the keyboard: each focusable; Tab enters them at N, the arrows move by row
    # and column in reading order, and the focused state (and its event) follows; Space presses
    # the focused key; Tab from the last key gives the display its focus back.
    unfocusable = [k.name for k in keys if not k.getState().contains(pyatspi.STATE_FOCUSABLE)]
    if unfocusable:
        fault("keys without the focusable state: %s" % unfocusable)
    xdotool("key", "Escape")  # C: the orange shift goes out
    wait_until("the display to say 0.00 before the focus walk", 5,
               lambda: text_of(display) == "Display is 0.00")

    def focused_keys():
        return [k.name for k in keys if k.getState().contains(pyatspi.STATE_FOCUSED)]

    # (keys typed, the place in reading order the focus is then on, whether it moved)
    walk = [("Tab", 0, True), ("Right", 1, True), ("Down", 6, True), ("Down", 11, True),
            ("Left", 10, True), ("Up", 5, True), ("Down Down Down Down Down Down", 35, True),
            ("Down", 35, False), ("Left", 35, False), ("Right Right Right", 38, True)]
    for typed, place, moves in walk:
        del heard[:]
        xdotool("key", "--delay", "30", *typed.split())
        expected = keys[place].name
        if not wait_until("the focus on %r after %s" % (expected, typed), 5,
                          lambda: focused_keys() == [expected]):
            fault("after %s the focused keys are %s" % (typed, focused_keys()))
        pump(0.2)
        events = sum(kind == "object:state-changed:focused" for kind, _ in heard)
        if moves and events == 0:
            fault("no focus event after %s" % typed)
        if not moves and events != 0:
            fault("%d focus events after %s, which moves nothing" % (events, typed))
        if display.getState().contains(pyatspi.STATE_FOCUSED):
            fault("the display keeps the focused state with a key focused")
    # Place 38 is the = key: Space presses it; Enter too, wherever the focus is.
    xdotool("key", "--delay", "30", "2", "plus", "3", "space")
    wait_until("Space on = to give 5.00", 5, lambda: text_of(display) == "Display is 5.00")
    xdotool("key", "--delay", "30", "plus", "1", "Return")
    wait_until("Enter to give 6.00 with = focused", 5,
               lambda: text_of(display) == "Display is 6.00")
    xdotool("key", "Right", "Right", "Tab")
    wait_until("the display to have the focus after Tab from the last key", 5,
               lambda: display.getState().contains(pyatspi.STATE_FOCUSED) and not focused_keys())

    print("heard:")
    for kind, text in heard:
        print("  %s %r" % (kind, text))


main()
sys.exit(1 if faults else 0)
