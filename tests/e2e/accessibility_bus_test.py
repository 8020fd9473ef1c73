"""Kadrel as a screen reader hears it, through the AT-SPI bus.

Starts the program, finds its board, walks the keyboard square with the
arrow keys, places and hides candidates with the click keys, pauses and
plays, and reads the status bar and the tool bar, waiting each time for the
state or the event it expects. Prints the tree it read.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 20.0


class Failure(Exception):
    pass


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe, timeout=TIMEOUT):
    """Returns probe()'s first true value, pumping events meanwhile."""
    end = time.monotonic() + timeout
    while True:
        pump()
        try:
            value = probe()
        except (GLib.Error, LookupError, AttributeError):
            value = None  # the object is not on the bus yet, or has just gone
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.02)


def check(condition, message):
    if not condition:
        raise Failure(message)


class Events:
    """Focus, text and name events as a screen reader receives them."""

    KINDS = ("object:state-changed:focused", "object:text-changed", "object:property-change:accessible-name")

    def __init__(self):
        self.seen = []
        pyatspi.Registry.registerEventListener(self._on_event, *self.KINDS)

    def _on_event(self, event):
        try:
            name = event.source.name
        except GLib.Error:
            name = None
        self.seen.append((event.type, name, event.detail1, event.any_data))

    def clear(self):
        pump()
        self.seen.clear()

    def focused(self):
        return [name for kind, name, detail, _ in self.seen if kind.startswith("object:state-changed:focused") and detail == 1]

    def focused_at(self, place):
        """The names of the focused cells of one square ("Row 1, column 2")."""
        return [name for name in self.focused() if name and name.startswith(place + ", ")]

    def names_changed(self):
        return [source for kind, source, _, _ in self.seen if kind.startswith("object:property-change:accessible-name")]


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def find_application(name):
    def probe():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == name:
                return app
        return None
    return wait_for("the application " + name, probe)


def find(root, role, name):
    return wait_for(f"{role} {name!r}", lambda: pyatspi.findDescendant(
        root, lambda a: a is not None and a.getRoleName() == role and a.name == name))


def describe(accessible, depth=0, lines=None):
    """The tree as lines of role and name; a table lists its first cells."""
    lines = [] if lines is None else lines
    role = accessible.getRoleName()
    states = accessible.getState()
    marks = [label for state, label in ((pyatspi.STATE_CHECKED, "checked"), (pyatspi.STATE_FOCUSED, "focused"))
             if states.contains(state)]
    lines.append("  " * depth + f"{role} {accessible.name!r}" + (f" [{', '.join(marks)}]" if marks else ""))
    shown = 3 if role == "table" else accessible.childCount
    for index in range(min(shown, accessible.childCount)):
        describe(accessible.getChildAtIndex(index), depth + 1, lines)
    if role == "table" and accessible.childCount > shown:
        lines.append("  " * (depth + 1) + f"... {accessible.childCount} cells in all")
    return lines


def main(program):
    events = Events()  # listening before the program starts, so it sends from its first moment
    xdotool("mousemove", "0", "0")  # the pointer rests off the window: keys alone drive the board
    kadrel = subprocess.Popen([program])
    try:
        run(events)
    finally:
        kadrel.terminate()
        kadrel.wait(timeout=TIMEOUT)


def run(events):
    app = find_application("kadrel")
    main_window = find(app, "frame", "Kadrel")  # the application's window, not a dialog
    board = find(main_window, "table", "Board")
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Kadrel$"], check=True,
                            capture_output=True, text=True).stdout.split()[0]
    xdotool("windowfocus", "--sync", window)
    wait_for("the board to hold the focus", lambda: board.getState().contains(pyatspi.STATE_FOCUSED))

    check(board.childCount == 81, f"a board of 81 squares, not {board.childCount}")
    cell = lambda row, column: board.getChildAtIndex(row * 9 + column)
    names = [board.getChildAtIndex(i).name for i in (0, 8, 42, 80)]
    empty = "empty, candidates 1 2 3 4 5 6 7 8 9"
    check(names == [f"Row 1, column 1, {empty}", f"Row 1, column 9, {empty}", f"Row 5, column 7, {empty}",
                    f"Row 9, column 9, {empty}"], f"cell names {names}")
    status = find(app, "status bar", "")
    mode = status.getChildAtIndex(0)
    check(mode.getRoleName() == "label" and mode.name == "Setup", f"status part 0 {mode.name!r}")

    # Arrows: one focus event per move onto a new square; none at an edge,
    # which the next move, away from the edge and back, proves was handled.
    steps = [("Right", "Row 1, column 2", None), ("Down", "Row 2, column 2", None),
             ("Left", "Row 2, column 1", None), ("Left", None, ("Right", "Row 2, column 2", "Left", "Row 2, column 1")),
             ("Up", "Row 1, column 1", None), ("Up", None, ("Down", "Row 2, column 1", "Up", "Row 1, column 1"))]
    for key, expected, probe in steps:
        events.clear()
        xdotool("key", key)
        if expected:
            wait_for(f"focus on {expected} after {key}", lambda: events.focused_at(expected))
            row, column = (int(part.split()[-1]) - 1 for part in expected.split(", "))
            check(cell(row, column).getState().contains(pyatspi.STATE_FOCUSED), expected + " reads as focused")
            continue
        away, neighbour, back, home = probe
        xdotool("key", away)
        wait_for(f"focus on {neighbour}", lambda: events.focused_at(neighbour))
        check(len(events.focused()) == 1, f"{key} at the edge sent focus to {events.focused()[:-1]}")
        xdotool("key", back)
        wait_for(f"focus back on {home}", lambda: events.focused_at(home))

    # Tab round the buttons and back: the focus lands on the keyboard square, last.
    for _ in range(12):
        events.clear()
        xdotool("key", "Tab")
        wait_for("the focus to move", lambda: events.focused())
        if board.getState().contains(pyatspi.STATE_FOCUSED):
            break
    else:
        raise Failure("Tab never came back to the board")
    wait_for("focus on the keyboard square", lambda: (events.focused()[-1:] or [""])[0].startswith("Row 1, column 1, "))

    # Setup: Ctrl+5 places a given in the keyboard square.
    events.clear()
    xdotool("key", "ctrl+5")
    wait_for("the given 5 to be read", lambda: cell(0, 0).name == "Row 1, column 1, 5, given")
    wait_for("the square's new cell to take the focus", lambda: "Row 1, column 1, 5, given" in events.focused())

    def press_button(name, box=None):
        button = find(app, "check box", name)
        for _ in range(12):
            events.clear()
            xdotool("key", "Tab")
            wait_for("the focus to move", lambda: events.focused())
            if button.getState().contains(pyatspi.STATE_FOCUSED):
                xdotool("key", "space")
                if box:
                    # The box comes first, and OK (Return) closes it. With no
                    # window manager here, the window gets the focus back by hand.
                    find(app, "alert", box)
                    xdotool("key", "Return")
                    xdotool("windowfocus", "--sync", window)
                # The focus goes back to the board, on the keyboard square.
                wait_for(f"the board to take the focus after {name}",
                         lambda: board.getState().contains(pyatspi.STATE_FOCUSED))
                return
        raise Failure("Tab never reached " + name)

    # One given leaves many solutions: a box says so, and its OK starts play.
    press_button("Play", box="Play")
    wait_for("Playing", lambda: mode.name == "Playing - 0:00")

    # H: the hint appears as a notification, which a screen reader reads out
    # as it is shown.
    shown = []
    pyatspi.Registry.registerEventListener(lambda e: shown.append((e.source.name, e.detail1)),
                                           "object:state-changed:showing")
    xdotool("key", "h")
    several = "These givens have more than one solution, so logic alone will not finish this puzzle."
    find(app, "notification", several)
    wait_for("the hint to be shown", lambda: (several, 1) in shown)

    # Playing: the arrow moves on the board.
    events.clear()
    xdotool("key", "Right")
    wait_for("focus on Row 1, column 2", lambda: events.focused_at("Row 1, column 2"))
    xdotool("key", "ctrl+1")
    wait_for("the placed 1", lambda: cell(0, 1).name == "Row 1, column 2, 1")
    xdotool("key", "Down")
    wait_for("focus on Row 2, column 2", lambda: events.focused_at("Row 2, column 2"))
    check(cell(1, 1).name == "Row 2, column 2, empty, candidates 2 3 4 6 7 8 9", f"read {cell(1, 1).name!r}")
    xdotool("key", "alt+3")
    wait_for("candidate 3 hidden", lambda: cell(1, 1).name == "Row 2, column 2, empty, candidates 2 4 6 7 8 9")
    xdotool("key", "alt+3")
    wait_for("candidate 3 shown again",
             lambda: cell(1, 1).name == "Row 2, column 2, empty, candidates 2 3 4 6 7 8 9")

    # Paused: nothing of the board can be read.
    press_button("Pause")
    wait_for("Paused", lambda: mode.name == "Paused")
    hidden = [board.getChildAtIndex(i) for i in range(81)]
    wait_for("every square hidden", lambda: all(c.name == "Paused, the board is hidden" for c in hidden))

    # The clock reads current without an event at each tick. Play is pressed
    # through its action, as voice control and switches press it.
    play = find(app, "check box", "Play")
    check(play.description == "Solve the puzzle against the clock, or go on after a pause",
          f"Play is described as {play.description!r}")
    action = play.queryAction()
    check(action.getName(0) == "Toggle", f"Play's default action is {action.getName(0)!r}")
    action.doAction(0)
    wait_for("Playing again", lambda: mode.name.startswith("Playing - "))
    wait_for("Play pressed", lambda: play.getState().contains(pyatspi.STATE_CHECKED)
             and play.getState().contains(pyatspi.STATE_PRESSED))
    events.clear()
    clock = wait_for("the clock to pass a second", lambda: mode.name if mode.name >= "Playing - 0:02" else None)
    check(events.names_changed() == [], f"the clock's ticks sent {events.names_changed()}")

    toolbar = find(app, "tool bar", "")
    roles = {toolbar.getChildAtIndex(i).name: toolbar.getChildAtIndex(i).getRoleName()
             for i in range(toolbar.childCount) if toolbar.getChildAtIndex(i).name}
    expected_roles = {"Setup": "check box", "Play": "check box", "Pause": "check box",
                      "Save": "push button", "Undo": "push button", "Print": "push button"}
    for name, role in expected_roles.items():
        check(roles.get(name) == role, f"tool-bar button {name} reads as {roles.get(name)}")

    print("\n".join(describe(app)))
    print("clock read as", repr(clock))
    print("accessibility bus: every check passed")


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except Failure as failure:
        print("FAILED:", failure, file=sys.stderr)
        sys.exit(1)
