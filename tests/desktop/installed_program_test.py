"""Runs the installed Kadrel through its bin/ link on a real X server and
reads what it shows over the accessibility bus, as a screen reader would:
a board file named on the command line opens, a file that is no board is
refused with a message, the help window finds the installed help file, and
a new puzzle of a level comes up.

    dbus-run-session -- installed_program_test.py BUILD_DIR

It starts an X server of its own on a free display, which Xvfb picks itself,
so it can run beside other tests that use Xvfb.
"""

import html
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi
from gi.repository import GLib

from installed_root import InstalledRoot

BUILD_DIR = None
WAIT_SECONDS = 60
# How long a start that should show no message is watched for one.
QUIET_SECONDS = 2

SOLVED = "534678912672195348198342567859761423426853791713924856961537284287419635345286179"


def complete_board_file():
    """A saved board in mode Complete: every square filled."""
    lines = ["[GENERAL]", "MODE=3", "TIME=754000"]
    for box in range(9):
        for cell in range(9):
            row = (box // 3) * 3 + cell // 3
            column = (box % 3) * 3 + cell % 3
            given = 1 if (row + column) % 3 == 0 else 0
            lines += ["", f"[DIGIT({box},{cell})]", f"SELECTED={SOLVED[row * 9 + column]}", f"GIVEN={given}"]
    return "\r\n".join(lines) + "\r\n"


def wait_for(what, find):
    """Polls find() until it returns something, for at most WAIT_SECONDS."""
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        # Let the accessibility library take in what changed since the last look.
        while GLib.MainContext.default().iteration(False):
            pass
        found = find()
        if found:
            return found
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.05)


class VirtualScreen:
    """An Xvfb server on the first free display; DISPLAY points to it."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                                        "-nolisten", "tcp"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display:
            number = display.readline().strip()  # written once the server accepts clients
        if not number:
            raise RuntimeError("Xvfb did not start")
        os.environ["DISPLAY"] = ":" + number

    def stop(self):
        self.server.terminate()
        self.server.wait()


def descendants(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def states(accessible):
    return accessible.getState()


class InstalledProgramTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.screen = VirtualScreen()
        cls.installed = InstalledRoot(BUILD_DIR)
        cls.folder = cls.installed.folder

    @classmethod
    def tearDownClass(cls):
        cls.installed.cleanup()
        cls.screen.stop()

    def setUp(self):
        self.program = None

    def tearDown(self):
        if self.program and self.program.poll() is None:
            self.program.terminate()
            self.program.wait(WAIT_SECONDS)

    def start(self, *arguments):
        """Starts bin/kadrel in a folder of its own, with a fresh HOME."""
        home = tempfile.mkdtemp(prefix="home-", dir=self.folder)
        runtime = tempfile.mkdtemp(prefix="runtime-", dir=self.folder)
        environment = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime,
                           XDG_STATE_HOME=os.path.join(home, "state"), QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.program = subprocess.Popen([self.installed.path("bin/kadrel"), *arguments], cwd=self.folder,
                                        env=environment)

    def application(self):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == self.program.pid:
                # Read the tree afresh: windows come and go, and states change.
                application.clear_cache()
                return application
        return None

    def window(self, name):
        """The program's top-level window of that name, once it shows."""
        def find():
            application = self.application()
            for window in application or []:
                if window is not None and window.name == name and states(window).contains(pyatspi.STATE_SHOWING):
                    return window
            return None
        return wait_for(f"the window '{name}'", find)

    def other_window(self, main_window):
        """A second window of the program: a message or the help."""
        def find():
            for window in self.application() or []:
                if (window is not None and window != main_window
                        and states(window).contains(pyatspi.STATE_SHOWING)):
                    return window
            return None
        return wait_for("a second window", find)

    def tool_buttons(self, window):
        """Name -> (enabled, pressed) of each named tool-bar button."""
        tool_bar = next(child for child in window if child.getRole() == pyatspi.ROLE_TOOL_BAR)
        return {button.name: (states(button).contains(pyatspi.STATE_ENABLED),
                              states(button).contains(pyatspi.STATE_CHECKED)
                              or states(button).contains(pyatspi.STATE_PRESSED))
                for button in tool_bar if button is not None and button.name}

    def words_in(self, accessible):
        words = [accessible.name or ""]
        for child in descendants(accessible):
            words.append(child.name or "")
            try:
                text = child.queryText()
                words.append(text.getText(0, text.characterCount))
            except NotImplementedError:
                pass
        return "\n".join(words)

    def test_board_file_on_the_command_line_opens(self):
        with open(os.path.join(self.folder, "solved.SUD"), "w", newline="") as board:
            board.write(complete_board_file())
        self.start("solved.SUD")  # relative to the program's current folder
        window = self.window("Kadrel")

        # Complete is the one mode with no mode button pressed and Play offered by none.
        expected = {"Setup": (True, False), "Play": (False, False), "Pause": (False, False)}
        wait_for("the tool bar of a Complete board",
                 lambda: {name: state for name, state in self.tool_buttons(window).items() if name in expected}
                 == expected)

    def test_refused_file_shows_a_message_and_an_empty_setup_board(self):
        with open(os.path.join(self.folder, "notes.SUD"), "w") as notes:
            notes.write("Only some notes, no board.\n")
        self.start("notes.SUD")
        window = self.window("Kadrel")
        message = self.other_window(window)
        self.assertIn(os.path.join(self.folder, "notes.SUD"), self.words_in(message))
        ok = next(child for child in descendants(message)
                  if child.getRole() == pyatspi.ROLE_PUSH_BUTTON and child.name == "OK")
        ok.queryAction().doAction(0)
        wait_for("the Setup board", lambda: self.tool_buttons(window).get("Setup") == (True, True))

    def test_help_window_finds_the_installed_help_file(self):
        # The first sentence of the help's text: only a help window that has read the file shows it.
        with open(self.installed.path("lib/kadrel/KADREL.HLP"), encoding="utf-8") as help_file:
            paragraph = re.search(r"<p>(.*?)</p>", help_file.read(), re.S | re.I).group(1)
        sentence = " ".join(html.unescape(re.sub(r"<[^>]*>", "", paragraph)).split()).split(". ")[0]
        self.start()
        window = self.window("Kadrel")
        topics = next(item for item in descendants(window)
                      if item.getRole() == pyatspi.ROLE_MENU_ITEM and item.name == "Topics")
        topics.queryAction().doAction(0)
        help_window = self.other_window(window)
        wait_for(f"the help window to show '{sentence}'",
                 lambda: sentence in " ".join(self.words_in(help_window).split()))

    def test_new_puzzle_is_made_without_the_book(self):
        # New puzzles are made on the spot: with the book moved away, the
        # puzzle still comes up, its givens on a Setup board, without a word.
        book = self.installed.path("share/kadrel/puzzles")
        os.rename(book, book + ".away")
        try:
            self.start("--puzzle", "expert")
            window = self.window("Kadrel")
            wait_for("the Setup board", lambda: self.tool_buttons(window).get("Setup") == (True, True))
            wait_for("the puzzle's givens", lambda: ", given" in self.words_in(window))
            time.sleep(QUIET_SECONDS)
            others = [child for child in self.application() or []
                      if child is not None and child != window and states(child).contains(pyatspi.STATE_SHOWING)]
            self.assertEqual([other.name for other in others], [])
        finally:
            os.rename(book + ".away", book)


if __name__ == "__main__":
    BUILD_DIR = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
