#!/usr/bin/python3
"""Kadrel as a blind player hears it: the real program with Orca, the GNOME
screen reader, played by keys alone.

Run under an X server and a D-Bus session of its own (scripts/e2e runs it
under xvfb-run and dbus-run-session). Starts Orca with its speech written to
its log rather than spoken (orca_runner.py), starts Kadrel with a puzzle,
plays seven steps by keys (an arrow, Play, H for a hint, Ctrl+digit,
Delete, Alt+digit, Pause) and checks what Orca said at each, printing it.
Every wait polls Orca's log or the screen, with a time limit.

When Orca is not installed, or does not start, the stage is skipped with a
message that says why (exit status 0); a step that is not heard as it should
fails it (exit status 1).

Usage: orca_e2e.py PROGRAM
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

from x_session import Failure, XSession, poll

HERE = os.path.dirname(os.path.abspath(__file__))
SYSTEM_PYTHON = "/usr/bin/python3"  # Debian's Orca lives in the system Python

# A published puzzle (Wikipedia's example, its columns in reverse order), so
# that row 1 starts with two empty squares: 2 4 8 and 1 2 4 9 are their
# candidates.
PUZZLE = """\
....7..35
...591..6
.6....89.
3...6...8
1..3.8..4
6...2...7
.82....6.
5..914...
97..8....
"""

# "12:00:00.000000 - SPEECH OUTPUT: 'Row 1, column 2, 4.'{'established': False}"
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?=\{|$| voice=)")
START_TIMEOUT = 30.0
STEP_TIMEOUT = 10.0


class Skip(Exception):
    """Orca cannot be run here; the reason says why."""


class OrcaLog:
    """Orca's log as it is written, line by line, from a pseudo-terminal."""

    def __init__(self, fd):
        self.fd = fd
        self.lines = []
        self.changed = threading.Condition()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.fd, 65536)
            except OSError:  # the other end has closed: Orca has ended
                chunk = b""
            if not chunk:
                break
            pending += chunk
            *complete, pending = pending.split(b"\n")
            with self.changed:
                self.lines.extend(line.decode(errors="replace").rstrip("\r") for line in complete)
                self.changed.notify_all()
        with self.changed:
            self.changed.notify_all()

    def mark(self):
        with self.changed:
            return len(self.lines)

    def utterances(self, since=0, until=None):
        """What Orca said between two marks, a trailing full stop of its own left off."""
        with self.changed:
            lines = self.lines[since:until]
        return [found.group(1).rstrip(".") for found in map(UTTERANCE.search, lines) if found]

    def wait(self, what, check, timeout):
        """Waits, with a time limit, until check() returns something true, and returns that."""
        deadline = time.monotonic() + timeout
        with self.changed:
            while True:
                value = check()
                if value:
                    return value
                left = deadline - time.monotonic()
                if left <= 0 or not self.reader.is_alive():
                    raise Failure(f"Orca never said {what} (waited {timeout:.0f} s)")
                self.changed.wait(left)

    def settle(self, quiet=0.3, limit=3.0):
        """Gives Orca a moment to finish what it is saying: until its log has
        been still for `quiet` seconds, at most `limit` seconds."""
        deadline = time.monotonic() + limit
        with self.changed:
            while time.monotonic() < deadline:
                count = len(self.lines)
                self.changed.wait(quiet)
                if len(self.lines) == count:
                    return

    def tail(self, count=40):
        with self.changed:
            return "\n".join(self.lines[-count:])


class OrcaStage:
    def __init__(self, program):
        self.program = os.path.abspath(program)
        self.x = XSession()
        self.home = tempfile.mkdtemp(prefix="kadrel-orca-")
        self.orca = None
        self.kadrel = None
        self.log = None
        self.heard = []  # (step, utterances) for the report

    def environment(self):
        env = {key: value for key, value in os.environ.items()
               if not key.startswith("XDG_") and key != "QT_QPA_PLATFORM"}
        runtime = os.path.join(self.home, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env.update(HOME=self.home, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                   XDG_CACHE_HOME=os.path.join(self.home, "cache"),
                   XDG_DATA_HOME=os.path.join(self.home, "data"),
                   GSETTINGS_BACKEND="memory",  # Orca turns accessibility on in the desktop's settings
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        return env

    def start_orca(self):
        found = subprocess.run([SYSTEM_PYTHON, "-c", "import orca.orca"], capture_output=True, text=True)
        if found.returncode != 0:
            raise Skip("Orca is not installed (Debian package orca): " + found.stderr.strip().splitlines()[-1])
        prefs = os.path.join(self.home, "orca")
        os.makedirs(prefs)
        master, terminal = os.openpty()
        self.orca = subprocess.Popen([SYSTEM_PYTHON, os.path.join(HERE, "orca_runner.py"), prefs],
                                     stdin=subprocess.DEVNULL, stdout=terminal, stderr=terminal,
                                     env=self.environment(), start_new_session=True)
        os.close(terminal)
        self.log = OrcaLog(master)
        try:
            self.log.wait('"Screen reader on."', lambda: "Screen reader on" in self.log.utterances(),
                          START_TIMEOUT)
        except Failure:
            raise Skip("Orca did not start; its output ends with:\n" + self.log.tail())

    def start_kadrel(self):
        puzzle = os.path.join(self.home, "puzzle.txt")
        with open(puzzle, "w") as file:
            file.write(PUZZLE)
        output = open(os.path.join(self.home, "kadrel.log"), "wb")
        self.kadrel = subprocess.Popen([self.program, puzzle], env=self.environment(), cwd=self.home,
                                       stdout=output, stderr=subprocess.STDOUT)
        output.close()
        # The splash comes first and closes itself; then the main window.
        window = poll('the "Kadrel" window with the splash closed',
                      lambda: not self.x.windows("About Kadrel") and (self.x.windows("Kadrel") or [None])[0],
                      timeout=60)
        self.x.focus(window)
        # Orca follows the focus to the board, onto its first square.
        self.log.wait("the first square", lambda: any(
            u == "Row 1, column 1, empty, candidates 2 4 8" for u in self.log.utterances()), START_TIMEOUT)
        self.log.settle()

    def press(self, keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=True, timeout=30)

    def tab_to(self, button):
        """Tabs to a tool-bar button, in at most twelve steps, going by what
        Orca says of each control the focus comes to. A button's description
        comes a moment after its name, so only the name tells where a Tab
        went."""
        landed = re.compile(r"(?P<name>\w+) (check box|push button)\b|^Row \d|^Paused|^Board")
        for _ in range(12):
            mark = self.log.mark()
            self.press("Tab")
            where = self.log.wait("where Tab went", lambda: next(
                (found for found in map(landed.search, self.log.utterances(mark)) if found), None), STEP_TIMEOUT)
            if where.group("name") == button:
                self.log.settle()
                return
        raise Failure(f"Tab never reached the {button} button")

    def step(self, name, keys, expected, elsewhere=(), tab_to=None):
        """One step by keys, after tabbing to a button if one is named: what
        Orca says must include `expected`, and nothing of another square (a
        whole row read, say)."""
        if tab_to:
            self.tab_to(tab_to)
        mark = self.log.mark()
        self.press(keys)
        try:
            self.log.wait(repr(expected) + " after " + name, lambda: expected in self.log.utterances(mark),
                          STEP_TIMEOUT)
        finally:
            self.log.settle()
            self.heard.append((name, self.log.utterances(mark)))
        stray = [u for u in self.log.utterances(mark) for other in elsewhere if other in u]
        if stray:
            raise Failure(f"after {name} Orca also said {stray}")

    def play(self):
        others = ("Row 1, column 1,", "Row 1, column 3,", "Row 2, column")
        self.step("Right", "Right", "Row 1, column 2, empty, candidates 1 2 4 9", others)
        self.step("Play (Tab to it, Space)", "space", "Row 1, column 2, empty, candidates 1 2 4 9", others,
                  tab_to="Play")
        # The hint's sentence is a notification, read out as it appears.
        self.step("H", "h", "notification Naked single: 5 is the only candidate left in row 5, column 5", others)
        self.step("Ctrl+4", "ctrl+4", "Row 1, column 2, 4", others)
        self.step("Delete", "Delete", "Row 1, column 2, empty, candidates 1 2 4 9", others)
        self.step("Alt+9", "alt+9", "Row 1, column 2, empty, candidates 1 2 4", others)
        self.step("Pause (Tab to it, Space)", "space", "Paused, the board is hidden", others, tab_to="Pause")

    def run(self):
        started = time.monotonic()
        self.start_orca()
        self.start_kadrel()
        self.play()
        for name, utterances in self.heard:
            print(f"{name:26} Orca: " + " | ".join(repr(u) for u in utterances))
        return time.monotonic() - started

    def report_failure(self, error):
        message = f"FAILED: {error}"
        for name, utterances in self.heard:
            message += f"\n  {name}: {utterances}"
        if self.log:
            message += "\nOrca's log ends with:\n" + self.log.tail()
        log_path = os.path.join(self.home, "kadrel.log")
        if os.path.exists(log_path):
            with open(log_path, errors="replace") as log:
                message += "\nkadrel said:\n" + log.read()[-2000:]
        return message

    def close(self):
        if self.kadrel and self.kadrel.poll() is None:
            self.kadrel.terminate()
            self.kadrel.wait(timeout=30)
        if self.orca and self.orca.poll() is None:
            self.orca.terminate()
            try:
                self.orca.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(self.orca.pid, signal.SIGKILL)
                self.orca.wait(timeout=10)
        if self.log:
            self.log.reader.join(timeout=10)
            os.close(self.log.fd)
        shutil.rmtree(self.home, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    stage = OrcaStage(sys.argv[1])
    try:
        seconds = stage.run()
    except Skip as reason:
        print(f"Orca stage skipped: {reason}")
        return 0
    except (Failure, subprocess.SubprocessError, OSError) as error:
        print(stage.report_failure(error), file=sys.stderr)
        return 1
    finally:
        stage.close()
    print(f"Orca: every step heard as it should be, in {seconds:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
