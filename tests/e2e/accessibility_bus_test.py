"""Kadrel as a screen reader hears it, through the AT-SPI bus.

Starts the program, finds its board table, walks the keyboard square with
the arrow keys, places and hides candidates with the click keys, pauses and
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


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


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

    def texts(self, name):
        return [data for kind, source, _, data in self.seen if kind.startswith("object:text-changed:insert") and source == name]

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
    """The tree as lines of role, name and text; a table lists its first cells."""
    lines = [] if lines is None else lines
    role = accessible.getRoleName()
    words = ""
    if role == "table cell":
        words = " = " + repr(text_of(accessible))
    states = accessible.getState()
    marks = [label for state, label in ((pyatspi.STATE_CHECKED, "checked"), (pyatspi.STATE_FOCUSED, "focused"))
             if states.contains(state)]
    lines.append("  " * depth + f"{role} {accessible.name!r}{words}" + (f" [{', '.join(marks)}]" if marks else ""))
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
    board = find(app, "table", "Board")
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Kadrel$"], check=True,
                            capture_output=True, text=True).stdout.split()[0]
    xdotool("windowfocus", "--sync", window)
    wait_for("the board to hold the focus", lambda: board.getState().contains(pyatspi.STATE_FOCUSED))

    table = board.queryTable()
    check((table.nRows, table.nColumns, board.childCount) == (9, 9, 81), "a 9 x 9 table of 81 cells")
    cell = lambda row, column: board.getChildAtIndex(row * 9 + column)
    names = [board.getChildAtIndex(i).name for i in (0, 8, 42, 80)]
    check(names == ["Row 1, column 1", "Row 1, column 9", "Row 5, column 7", "Row 9, column 9"], f"cell names {names}")
    check(text_of(cell(0, 0)) == "empty, candidates 1 2 3 4 5 6 7 8 9", "an empty board's square")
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
            wait_for(f"focus on {expected} after {key}", lambda: expected in events.focused())
            row, column = (int(part.split()[-1]) - 1 for part in expected.split(", "))
            check(cell(row, column).getState().contains(pyatspi.STATE_FOCUSED), expected + " reads as focused")
            continue
        away, neighbour, back, home = probe
        xdotool("key", away)
        wait_for(f"focus on {neighbour}", lambda: neighbour in events.focused())
        check(events.focused() == [neighbour], f"{key} at the edge sent focus to {events.focused()[:-1]}")
        xdotool("key", back)
        wait_for(f"focus back on {home}", lambda: home in events.focused())

    # Tab round the buttons and back: the focus lands on the keyboard square, last.
    for _ in range(12):
        events.clear()
        xdotool("key", "Tab")
        wait_for("the focus to move", lambda: events.focused())
        if board.getState().contains(pyatspi.STATE_FOCUSED):
            break
    else:
        raise Failure("Tab never came back to the board")
    wait_for("focus on the keyboard square", lambda: events.focused()[-1:] == ["Row 1, column 1"])

    # Setup: Ctrl+5 places a given in the keyboard square.
    events.clear()
    xdotool("key", "ctrl+5")
    wait_for("the given 5 to be read", lambda: text_of(cell(0, 0)) == "5, given")
    wait_for("a text change for the square", lambda: "5, given" in events.texts("Row 1, column 1"))

    def press_button(name):
        button = find(app, "check box", name)
        for _ in range(12):
            events.clear()
            xdotool("key", "Tab")
            wait_for("the focus to move", lambda: events.focused())
            if button.getState().contains(pyatspi.STATE_FOCUSED):
                xdotool("key", "space")
                return
        raise Failure("Tab never reached " + name)

    press_button("Play")
    # One given leaves many solutions: a box says so, and its OK starts play.
    # With no window manager here, the window is given the focus back by hand.
    find(app, "alert", "Play")
    xdotool("key", "Return")
    wait_for("Playing", lambda: mode.name == "Playing - 0:00")
    xdotool("windowfocus", "--sync", window)

    # H: the hint appears as a notification, which a screen reader reads out
    # as it is shown.
    shown = []
    pyatspi.Registry.registerEventListener(lambda e: shown.append((e.source.name, e.detail1)),
                                           "object:state-changed:showing")
    xdotool("key", "h")
    several = "These givens have more than one solution, so logic alone will not finish this puzzle."
    find(app, "notification", several)
    wait_for("the hint to be shown", lambda: (several, 1) in shown)

    # Playing: the arrow brings the focus back to the board and moves on.
    events.clear()
    xdotool("key", "Right")
    wait_for("focus on Row 1, column 2", lambda: "Row 1, column 2" in events.focused())
    xdotool("key", "ctrl+1")
    wait_for("the placed 1", lambda: text_of(cell(0, 1)) == "1")
    xdotool("key", "Down")
    wait_for("focus on Row 2, column 2", lambda: "Row 2, column 2" in events.focused())
    check(text_of(cell(1, 1)) == "empty, candidates 2 3 4 6 7 8 9", f"Row 2, column 2 reads {text_of(cell(1, 1))!r}")
    xdotool("key", "alt+3")
    wait_for("candidate 3 hidden", lambda: text_of(cell(1, 1)) == "empty, candidates 2 4 6 7 8 9")
    xdotool("key", "alt+3")
    wait_for("candidate 3 shown again", lambda: text_of(cell(1, 1)) == "empty, candidates 2 3 4 6 7 8 9")

    # Paused: nothing of the board can be read.
    press_button("Pause")
    wait_for("Paused", lambda: mode.name == "Paused")
    hidden = [board.getChildAtIndex(i) for i in range(81)]
    wait_for("every square hidden", lambda: all(text_of(c) == "hidden" for c in hidden))

    # The clock reads current without an event at each tick.
    press_button("Play")
    wait_for("Playing again", lambda: mode.name.startswith("Playing - "))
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
