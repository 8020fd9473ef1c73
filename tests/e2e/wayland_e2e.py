#!/usr/bin/python3
"""Kadrel on Wayland: the real program, natively (no X server anywhere), on
a headless Weston of its own at a scale of 200 %, set up, played, paused,
undone, saved and opened again; with its splash, its dialogs, its About box
and its help window.

Weston has no way to send keys or the mouse to a program, so the test works
the program through its accessible actions over AT-SPI, as voice control and
switches do: each square's "Place 5", the tool-bar buttons, the Board menu,
and the file dialog's name field and buttons. It reads back what the squares
and the status bar say, and the file it saved.

Run under a D-Bus session of its own (scripts/e2e runs it under
dbus-run-session). When Weston or Qt's Wayland plugin is missing, the stage
is skipped with a message that says why (exit status 0); a failure keeps a
screenshot of Weston's screen in ARTIFACT_FOLDER.

Usage: wayland_e2e.py PROGRAM ARTIFACT_FOLDER
"""

import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

from x_session import Failure, poll

# Wikipedia's example puzzle (30 givens) and its solution.
PUZZLE = ("53..7...."
          "6..195..."
          ".98....6."
          "8...6...3"
          "4..8.3..1"
          "7...2...6"
          ".6....28."
          "...419..5"
          "....8..79")
SOLUTION = ("534678912"
            "672195348"
            "198342567"
            "859761423"
            "426853791"
            "713924856"
            "961537284"
            "287419635"
            "345286179")
SOCKET = f"kadrel-e2e-{os.getpid()}"
WAYLAND_PLUGINS = "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"


class Skip(Exception):
    """Wayland cannot be tried here; the reason says why."""


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def quietly(probe):
    """probe(), or None while what it reads is not on the bus (yet)."""
    def run():
        pump()
        try:
            return probe()
        except (GLib.Error, LookupError, AttributeError, IndexError):
            return None
    return run


def walk(node, depth=0):
    if node is None or depth > 20:
        return
    yield node
    for index in range(node.childCount):
        try:
            yield from walk(node.getChildAtIndex(index), depth + 1)
        except GLib.Error:  # a part that went while being read
            continue


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == name:
            return app
    return None


def descendant(root, role, name):
    for node in walk(root):
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
    return None


def act(node, name=None):
    """Does the node's action of that name, or its first one."""
    action = node.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    if name is None and names:
        name = names[0]
    if name not in names:
        raise Failure(f"{node.getRoleName()} {node.name!r} offers {names}, not {name!r}")
    action.doAction(names.index(name))


class Weston:
    """A headless Weston with a socket and runtime folder of its own."""

    def __init__(self, folder):
        if not shutil.which("weston"):
            raise Skip("Weston is not installed (Debian package weston)")
        if not glob.glob(WAYLAND_PLUGINS):
            raise Skip("Qt's Wayland platform plugin is not installed (Debian package qt6-wayland)")
        self.runtime = os.path.join(folder, "runtime")
        os.makedirs(self.runtime, mode=0o700)
        self.log_path = os.path.join(folder, "weston.log")
        self.log = open(self.log_path, "wb")
        self.process = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", f"--socket={SOCKET}",
             "--width=1600", "--height=1200", "--scale=2", "--no-config", "--idle-time=0", "--debug"],
            env=self.environment(), stdout=self.log, stderr=subprocess.STDOUT)
        try:
            poll("Weston's socket", lambda: self.process.poll() is not None or
                 os.path.exists(os.path.join(self.runtime, SOCKET)), timeout=20)
        except Failure:
            self.close()
            raise
        if self.process.poll() is not None:
            self.close()
            raise Skip(f"Weston did not start: {self.output()[-500:]}")

    def environment(self, **extra):
        """No X display at all: whatever shows, shows on Wayland."""
        env = {key: value for key, value in os.environ.items()
               if key not in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY") and not key.startswith("XDG_")}
        env.update(XDG_RUNTIME_DIR=self.runtime, **extra)
        return env

    def output(self):
        with open(self.log_path, "rb") as log:
            return log.read().decode(errors="replace")

    def screenshot(self, folder):
        """The whole screen as Weston drew it (its --debug allows this), in
        folder; the file's name, or why there is none."""
        os.makedirs(folder, exist_ok=True)
        before = set(os.listdir(folder))
        result = subprocess.run(["weston-screenshooter"], env=self.environment(WAYLAND_DISPLAY=SOCKET), cwd=folder,
                                capture_output=True, timeout=20)
        made = sorted(set(os.listdir(folder)) - before)
        if result.returncode != 0 or not made:
            return f"no screenshot ({result.stderr.decode(errors='replace').strip()})"
        return os.path.join(folder, made[0])

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()


class WaylandEndToEnd:
    def __init__(self, program, artifacts):
        self.program = os.path.abspath(program)
        self.artifacts = os.path.abspath(artifacts)
        self.home = tempfile.mkdtemp(prefix="kadrel-wayland-e2e-")
        self.step = "starting Weston"
        self.weston = None
        self.kadrel = None
        self.choosers = []
        self.chooser_log = os.path.join(self.home, "menu-items.log")
        self.log_path = os.path.join(self.home, "kadrel.log")

    # --- the program and what it shows ------------------------------------

    def start(self):
        self.weston = Weston(self.home)
        self.step = "starting Kadrel on Wayland"
        # The accessibility bus first, so the program does not wait on it.
        application("kadrel")
        # A headless Weston has no seat, no keyboard and no pointer, and
        # Qt 6.4's Wayland text input then reads the missing seat when a
        # text field draws its cursor; the compose input method, which
        # needs none, stands in for it. A desktop always has a seat.
        env = self.weston.environment(HOME=self.home, QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=SOCKET,
                                      QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_IM_MODULE="compose")
        self.log = open(self.log_path, "wb")
        self.kadrel = subprocess.Popen([self.program], env=env, cwd=self.home, stdout=self.log,
                                       stderr=subprocess.STDOUT)
        # The splash first, a window of its own where the compositor puts
        # it, then the main window once it has closed itself.
        self.step = "waiting for the splash"
        poll('the splash, "About Kadrel"', quietly(lambda: self.top_level("About Kadrel")), timeout=40)
        self.step = "waiting for the main window"
        self.window = poll('the "Kadrel" window', quietly(
            lambda: self.top_level("About Kadrel") is None and self.top_level("Kadrel")), timeout=20)
        self.board = poll("the board", quietly(lambda: descendant(self.window, "table", "Board")))

    def top_level(self, title):
        if self.kadrel.poll() is not None:
            raise Failure(f"Kadrel ended with status {self.kadrel.returncode}")
        app = application("kadrel")
        if app is None:
            return None
        for index in range(app.childCount):
            window = app.getChildAtIndex(index)
            if window is not None and window.name == title:
                return window
        return None

    def square(self, row, column):
        return self.board.getChildAtIndex(row * 9 + column)

    def reads(self, row, column):
        return quietly(lambda: self.square(row, column).name)()

    def wait_reads(self, row, column, text):
        poll(f'row {row + 1}, column {column + 1} to read "{text}"',
             lambda: (self.reads(row, column) or "").startswith(text))

    def status(self):
        bar = descendant(self.window, "status bar", None)
        return [node.name for node in walk(bar) if node.name]

    def wait_status(self, pattern):
        return poll(f"the status bar to read {pattern!r}",
                    quietly(lambda: next((text for text in self.status() if re.fullmatch(pattern, text)), None)))

    def button(self, name):
        return poll(f"the {name} button", quietly(lambda: next(
            node for node in walk(descendant(self.window, "tool bar", None))
            if node.name == name and node.getRoleName() in ("push button", "check box"))))

    def place(self, row, column, digit):
        act(self.square(row, column), f"Place {digit}")

    def dialog(self, title):
        # A busy machine may take a while to start the menu items' process.
        return poll(f'a window "{title}"', quietly(lambda: self.top_level(title)), timeout=40)

    def choose_from_menu(self, name):
        """Does a menu item whose command runs a dialog. Such an action
        returns only once the dialog is closed, so it comes from a process
        of its own."""
        poll(f"the {name} menu item", quietly(lambda: descendant(self.window, "menu item", name)))
        with open(self.chooser_log, "ab") as log:
            self.choosers.append(subprocess.Popen([sys.executable, "-c", MENU_ITEM.format(name=name)],
                                                  stdout=log, stderr=subprocess.STDOUT))

    def answer_file_dialog(self, title, path, button):
        """Types the path into the file dialog's name field and presses its button."""
        dialog = self.dialog(title)
        field = poll("the file name field", quietly(
            lambda: next(node for node in walk(dialog)
                         if node.getRoleName() == "text" and node.getState().contains(pyatspi.STATE_EDITABLE))))
        field.queryEditableText().setTextContents(path)
        act(poll(f"the {button} button", quietly(lambda: descendant(dialog, "push button", button))))
        poll(f'the "{title}" window to close', quietly(lambda: self.top_level(title) is None))

    # --- the steps -------------------------------------------------------

    def set_up(self):
        self.step = "setting up the puzzle's givens"
        for index, digit in enumerate(PUZZLE):
            if digit != ".":
                self.place(index // 9, index % 9, digit)
        for index, digit in enumerate(PUZZLE):
            if digit != ".":
                self.wait_reads(index // 9, index % 9, f"Row {index // 9 + 1}, column {index % 9 + 1}, {digit}, given")
        self.wait_status("Setup")

    def play(self):
        self.step = "pressing Play"
        act(self.button("Play"))
        self.wait_status(r"Playing - 0:\d\d")
        self.step = "placing a digit"
        self.first = next(index for index, digit in enumerate(PUZZLE) if digit == ".")
        row, column = divmod(self.first, 9)
        self.place(row, column, SOLUTION[self.first])
        self.wait_reads(row, column, f"Row {row + 1}, column {column + 1}, {SOLUTION[self.first]}")

    def undo(self):
        """A second digit, and Undo takes it back."""
        self.step = "placing a second digit"
        self.second = next(index for index, digit in enumerate(PUZZLE) if digit == "." and index != self.first)
        row, column = divmod(self.second, 9)
        self.place(row, column, SOLUTION[self.second])
        self.wait_reads(row, column, f"Row {row + 1}, column {column + 1}, {SOLUTION[self.second]}")
        self.step = "undoing the second digit"
        act(poll("Undo to be enabled", quietly(lambda: self.button("Undo").queryAction().nActions > 0
                                              and self.button("Undo"))))
        self.wait_reads(row, column, f"Row {row + 1}, column {column + 1}, empty, candidates")
        first_row, first_column = divmod(self.first, 9)
        self.wait_reads(first_row, first_column,
                        f"Row {first_row + 1}, column {first_column + 1}, {SOLUTION[self.first]}")

    def pause(self):
        self.step = "pausing"
        act(self.button("Pause"))
        self.wait_status("Paused")
        self.wait_reads(4, 4, "Paused, the board is hidden")
        self.step = "playing on"
        act(self.button("Play"))
        self.wait_status(r"Playing - \d+:\d\d")
        row, column = divmod(self.first, 9)
        self.wait_reads(row, column, f"Row {row + 1}, column {column + 1}, {SOLUTION[self.first]}")

    def save(self):
        self.step = "saving through the Save As dialog"
        row, column = divmod(self.first, 9)
        self.saved = os.path.join(self.home, "wayland.SUD")
        act(self.button("Save"))
        self.answer_file_dialog("Save As", self.saved, "Save")
        poll(f"{self.saved} to be written", lambda: os.path.exists(self.saved))
        with open(self.saved, encoding="latin-1") as file:
            text = file.read()
        box, cell = (row // 3) * 3 + column // 3, (row % 3) * 3 + column % 3
        found = re.search(rf"\[DIGIT\({box},{cell}\)\]\r?\nSELECTED=(\d)", text)
        if not found or found.group(1) != SOLUTION[self.first]:
            raise Failure(f"{self.saved} does not hold the {SOLUTION[self.first]} placed at row {row + 1}, "
                          f"column {column + 1}")

    def open_again(self):
        """A digit more, then Open: No to the save prompt, and the file
        brings back the board as it was saved."""
        self.step = "placing one more digit"
        row, column = divmod(self.second, 9)
        self.place(row, column, SOLUTION[self.second])
        self.wait_reads(row, column, f"Row {row + 1}, column {column + 1}, {SOLUTION[self.second]}")
        self.step = "opening the saved board"
        self.choose_from_menu("Open...")
        prompt = self.dialog("Save")
        if "Shall I save this board first" not in [node.name for node in walk(prompt)]:
            raise Failure("the save prompt does not ask to save the board first")
        act(poll("the No button", quietly(lambda: descendant(prompt, "push button", "No"))))
        self.answer_file_dialog("Open", self.saved, "Open")
        self.wait_reads(row, column, f"Row {row + 1}, column {column + 1}, empty")
        first_row, first_column = divmod(self.first, 9)
        self.wait_reads(first_row, first_column,
                        f"Row {first_row + 1}, column {first_column + 1}, {SOLUTION[self.first]}")
        self.wait_reads(0, 0, "Row 1, column 1, 5, given")
        self.wait_status(r"Playing - \d+:\d\d")

    def help_and_about(self):
        """The help window opens beside the board, and the About box over it,
        closed by its OK button."""
        self.step = "opening the help"
        act(poll("the Overview menu item", quietly(lambda: descendant(self.window, "menu item", "Overview"))))
        help_window = self.dialog("Kadrel Help")
        poll("the help's text", quietly(lambda: any("Setting up a puzzle" in (node.name or "")
                                                    or "Setting up a puzzle" in text_of(node)
                                                    for node in walk(help_window))))
        self.step = "opening the About box"
        self.choose_from_menu("About")
        about = self.dialog("About Kadrel")
        act(poll("the OK button", quietly(lambda: descendant(about, "push button", "OK"))))
        poll("the About box to close", quietly(lambda: self.top_level("About Kadrel") is None))

    def run(self):
        started = time.monotonic()
        self.start()
        self.set_up()
        self.play()
        self.undo()
        self.pause()
        self.save()
        self.open_again()
        self.help_and_about()
        print(f"Wayland: set up 30 givens, played, paused, undid, saved and opened the board again, and opened "
              f"the help and the About box, through AT-SPI actions on a headless Weston at 200 %, "
              f"in {time.monotonic() - started:.0f} s")

    def fail(self, error):
        message = f"FAILED while {self.step}: {error}"
        if self.weston and self.weston.process.poll() is None:
            message += f"; screenshot: {self.weston.screenshot(self.artifacts)}"
        if self.kadrel and self.kadrel.poll() is not None:
            message += f"\nkadrel ended with status {self.kadrel.returncode}"
        if os.path.exists(self.log_path):
            with open(self.log_path, "rb") as log:
                output = log.read().decode(errors="replace").strip()
            if output:
                message += "\nkadrel said:\n" + output[-3000:]
        if os.path.exists(self.chooser_log) and os.path.getsize(self.chooser_log):
            with open(self.chooser_log, "rb") as log:
                message += "\nthe menu items' process said:\n" + log.read().decode(errors="replace")[-1500:]
        if self.weston:
            message += "\nWeston said:\n" + self.weston.output()[-1500:]
        return message

    def close(self):
        for chooser in self.choosers:
            if chooser.poll() is None:
                chooser.kill()
            chooser.wait()
        if self.kadrel:
            if self.kadrel.poll() is None:
                self.kadrel.send_signal(signal.SIGKILL)
            self.kadrel.wait(timeout=30)
            self.log.close()
        if self.weston:
            self.weston.close()
        shutil.rmtree(self.home, ignore_errors=True)


# Does a menu item of the running Kadrel, from a process of its own.
MENU_ITEM = """
import pyatspi
desktop = pyatspi.Registry.getDesktop(0)
app = next(desktop.getChildAtIndex(i) for i in range(desktop.childCount)
           if desktop.getChildAtIndex(i) is not None and desktop.getChildAtIndex(i).name == "kadrel")
item = pyatspi.findDescendant(app, lambda node: node is not None and node.getRoleName() == "menu item"
                              and node.name == "{name}")
item.queryAction().doAction(0)
"""


def text_of(node):
    """The text a node holds, where it has a text interface."""
    try:
        text = node.queryText()
    except NotImplementedError:
        return ""
    return text.getText(0, text.characterCount)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    test = WaylandEndToEnd(sys.argv[1], sys.argv[2])
    try:
        test.run()
    except Skip as reason:
        print(f"Wayland stage skipped: {reason}")
        return 0
    except (Failure, subprocess.SubprocessError, OSError, GLib.Error) as error:
        print(test.fail(error), file=sys.stderr)
        return 1
    finally:
        test.close()
    print("Wayland end-to-end: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
