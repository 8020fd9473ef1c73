#!/usr/bin/python3
"""Kadrel end to end, as a person uses it, on a real X server.

Run under xvfb-run (scripts/e2e does): starts the real program with a fresh
HOME, copies a published puzzle onto the board, plays it to the end with the
mouse, saves it through the Save As dialog, and opens it again in a second
run over two unsaved givens. Undo then brings those back, and Save asks for
a new name instead of writing them over the file just opened. Every wait
polls for a window or a state; on failure a screenshot of the whole screen
is kept and named in the message.

Usage: kadrel_e2e.py PROGRAM ARTIFACT_FOLDER
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from accessible_texts import window_texts
from kadrel_window import BOARD_MENU, find_board, has_ink, menu_items, square_inside, tool_buttons
from x_session import Failure, XSession, poll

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


def read_profile(path):
    """A profile file's sections in order, each with its keys in order."""
    sections = []
    with open(path, encoding="latin-1", newline="") as file:
        for line in file.read().splitlines():
            if line.startswith("[") and line.endswith("]"):
                sections.append((line[1:-1], {}))
            elif "=" in line and sections:
                key, value = line.split("=", 1)
                sections[-1][1][key] = value
    return sections


def squares(grid):
    return [(i // 9, i % 9, int(ch)) for i, ch in enumerate(grid) if ch != "."]


class Kadrel:
    """One run of the program, in a home folder of its own."""

    def __init__(self, x, program, home):
        self.x = x
        runtime = os.path.join(home, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env = {key: value for key, value in os.environ.items() if not key.startswith("XDG_")}
        # Accessibility on, so the test can read a message box's words.
        env.update(HOME=home, XDG_RUNTIME_DIR=runtime, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        # Its output goes to a file: a pipe nobody reads could stop it.
        self.log_path = os.path.join(home, f"kadrel-{len(os.listdir(home))}.log")
        self.log = open(self.log_path, "wb")
        self.process = subprocess.Popen([program], env=env, cwd=home, stdout=self.log, stderr=subprocess.STDOUT)
        # The splash comes first and closes itself; then the main window.
        self.window = poll('the "Kadrel" window with the splash closed',
                           lambda: not x.windows("About Kadrel") and (x.windows("Kadrel") or [None])[0],
                           timeout=60)
        self.board = poll("the board to be painted", lambda: find_board(self.shot()))
        self.buttons = tool_buttons(self.shot(), self.board)

    def shot(self):
        return self.x.screenshot(self.window)

    def move_to_square(self, row, column):
        self.x.move(self.window, *self.board.square_centre(row, column))

    def click_candidate(self, row, column, digit, button=1):
        self.x.click(self.window, *self.board.candidate_centre(row, column, digit), button=button)

    def press(self, name):
        self.x.click(self.window, *self.buttons[name])

    def choose_from_board_menu(self, name):
        """Opens the Board menu with its key, Alt+B, and clicks the entry."""
        self.x.focus(self.window)
        before = self.x.visible_windows("kadrel")
        self.x.key("alt+b")
        popup = poll("the Board menu to open", lambda: next(iter(self.x.visible_windows("kadrel") - before), None))
        items = poll("the Board menu to be drawn", lambda: self._menu_items(popup))
        self.x.click(popup, *items[name])
        poll("the Board menu to close", lambda: popup not in self.x.visible_windows("kadrel"))

    def _menu_items(self, popup):
        try:
            return menu_items(self.x.screenshot(popup), BOARD_MENU)
        except Failure:
            return None  # not drawn whole yet

    def file_dialog(self, name):
        """Answers the file dialog that opens next: types a file's name into
        its file-name box, which has the focus, and presses Enter."""
        dialog = poll("a file dialog", lambda: next(
            (w for w in self.x.visible_windows("kadrel") if self.x.title(w) not in (None, "", "kadrel", "Kadrel")),
            None))
        self.x.focus(dialog)
        self.x.type_text(name)
        self.x.key("Return")
        poll("the file dialog to close", lambda: dialog not in self.x.visible_windows("kadrel"))

    def move_off_board(self):
        # Over the window but below the board: the hover goes, and the
        # keyboard square shows its frame.
        self.x.move(self.window, self.board.left, self.board.top + self.board.height + 2)

    def rest_on_board(self):
        """The pointer over the middle square, where it shows no frame and,
        once the board is complete, no hover: the board as it is."""
        self.x.move(self.window, *self.board.square_centre(4, 4))

    def board_pixels(self, image):
        return image.crop(self.board.left, self.board.top, self.board.width, self.board.height).pixels

    def status_part0(self, image):
        """The status bar's left part: from below the board to the window's
        bottom, 100 pixels wide."""
        top = self.board.top + self.board.height + 1
        return image.crop(0, top, 100, image.height - top).pixels

    def candidate_shows(self, image, row, column, digit):
        return has_ink(image, self.board.candidate(row, column, digit), self.board.background(row, column), inset=2)

    def square_shows(self, image, row, column):
        return has_ink(image, self.board.square(row, column), self.board.background(row, column))

    def output(self):
        with open(self.log_path, "rb") as log:
            return log.read().decode(errors="replace").strip()

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait(timeout=30)
        self.log.close()


class EndToEnd:
    def __init__(self, program, artifacts):
        self.program = os.path.abspath(program)
        self.artifacts = os.path.abspath(artifacts)
        self.x = XSession()
        self.step = "starting"
        self.home = tempfile.mkdtemp(prefix="kadrel-e2e-home-")
        self.runs = []

    def start(self):
        if not self.runs:
            # Bring up the accessibility bus first, so the program does not
            # wait on it at start-up.
            window_texts("Kadrel")
        run = Kadrel(self.x, self.program, self.home)
        self.runs.append(run)
        return run

    def set_up_puzzle(self, k):
        self.step = "setting up the puzzle"
        givens = squares(PUZZLE)
        for n, (row, column, digit) in enumerate(givens):
            if n % 2 == 0:
                # Typed over the hovered square.
                k.move_to_square(row, column)
                poll(f"the hovered square ({row}, {column}) to show its candidates",
                     lambda: k.candidate_shows(k.shot(), row, column, digit))
                self.x.key(str(digit))
            else:
                k.click_candidate(row, column, digit)
        k.move_off_board()
        given_at = {(row, column) for row, column, _ in givens}

        def only_givens_show():
            image = k.shot()
            return all(k.square_shows(image, r, c) == ((r, c) in given_at) for r in range(9) for c in range(9))
        poll("the 30 givens, and only they, to show digits", only_givens_show)

    def play_first_moves(self, k):
        """Play, one placement, a candidate hidden by a right click and
        brought back by Undo, and Pause blanking the board."""
        self.step = "pressing Play"
        setup_status = k.status_part0(k.shot())
        k.press("Play")
        poll("the status bar to leave Setup", lambda: k.status_part0(k.shot()) != setup_status)
        empty = [(r, c, d) for r, c, d in squares(SOLUTION) if PUZZLE[r * 9 + c] == "."]
        poll("every empty square to show candidates",
             lambda: all(k.square_shows(k.shot(), r, c) for r, c, _ in empty[:3]))

        self.step = "placing a first digit"
        row, column, digit = empty[0]
        k.click_candidate(row, column, digit)
        poll(f"the {digit} placed at ({row}, {column}) to replace the candidates",
             lambda: not k.candidate_shows(k.shot(), row, column, 1 if digit != 1 else 2))

        self.step = "hiding a candidate with a right click and undoing it"
        row, column, digit = empty[1]
        wrong = next(d for d in range(1, 10) if d != digit and k.candidate_shows(k.shot(), row, column, d))
        before = k.shot()
        k.click_candidate(row, column, wrong, button=3)
        poll(f"candidate {wrong} at ({row}, {column}) to be hidden",
             lambda: not k.candidate_shows(k.shot(), row, column, wrong))
        k.press("Undo")
        poll(f"Undo to bring candidate {wrong} at ({row}, {column}) back",
             lambda: square_inside(k.shot(), k.board, row, column).pixels ==
             square_inside(before, k.board, row, column).pixels)
        k.move_off_board()

        self.step = "pausing"
        playing = k.shot()
        k.press("Pause")

        def board_blank():
            image = k.shot()
            looks = {}
            for r in range(9):
                for c in range(9):
                    looks.setdefault(k.board.background(r, c), set()).add(square_inside(image, k.board, r, c).pixels)
            # Every square alike: the pause mark and nothing of the puzzle.
            return (all(len(kinds) == 1 for kinds in looks.values()) and
                    all(k.square_shows(image, r, c) for r in range(9) for c in range(9)))
        poll("Pause to blank the board", board_blank)
        k.press("Play")
        board_rect = (k.board.left, k.board.top, k.board.width, k.board.height)
        poll("Play to show the board again as it was",
             lambda: k.shot().crop(*board_rect).pixels == playing.crop(*board_rect).pixels)
        return empty[1:]

    def solve(self, k, remaining):
        self.step = "filling every other square"
        for row, column, digit in remaining:
            k.click_candidate(row, column, digit)
        done = self.x.wait_window("Done")
        self.step = "reading the solved message"

        def solved_text():
            for text in window_texts("Done"):
                found = re.fullmatch(r"You solved it in (\d+) minutes and (\d+) seconds!", text)
                if found:
                    return found
            return None
        found = poll("the solved message's text", solved_text)
        self.x.focus(done)
        self.x.key("Return")
        self.x.wait_gone("Done")
        return int(found.group(1)), int(found.group(2))

    def check_complete(self, k, setup_status):
        """After the solved message: a digit in every square, and a status
        text of its own. Returns what the board and the status bar show."""
        self.step = "seeing Complete"
        k.rest_on_board()
        poll("the board to show a digit in every square",
             lambda: all(k.square_shows(k.shot(), r, c) for r in range(9) for c in range(9)))
        image = k.shot()
        if k.status_part0(image) == setup_status:
            raise Failure("the status bar reads as in Setup")
        return k.board_pixels(image), k.status_part0(image)

    def save_as(self, k, name):
        """Saves in the home folder by typing the file's path without its
        extension, which the dialog adds. The whole path, because the
        folder a dialog starts in is the program's choice."""
        self.step = "saving through Save As"
        k.choose_from_board_menu("Save As...")
        k.file_dialog(os.path.join(self.home, name))
        path = os.path.join(self.home, name + ".SUD")
        poll(f"{path} to be written", lambda: os.path.exists(path))
        return path

    def check_saved_file(self, path, minutes, seconds):
        self.step = "checking the saved file"
        sections = read_profile(path)
        expected_order = ["GENERAL"] + [f"DIGIT({b},{c})" for b in range(9) for c in range(9)]
        if [name for name, _ in sections] != expected_order:
            raise Failure(f"{path} holds the sections {[name for name, _ in sections][:5]}..., "
                          "not GENERAL and DIGIT(0,0) to DIGIT(8,8) in order")
        values = dict(sections)
        general = values["GENERAL"]
        if list(general) != ["MODE", "TIME"] or general["MODE"] != "3":
            raise Failure(f"GENERAL holds {general}, expected MODE=3 (Complete) and TIME")
        time_ms = int(general["TIME"]) % 2**32
        if (time_ms // 1000 // 60, time_ms // 1000 % 60) != (minutes, seconds):
            raise Failure(f"TIME={time_ms} does not match the solved message's {minutes}:{seconds:02}")
        for b in range(9):
            for c in range(9):
                row, column = (b // 3) * 3 + c // 3, (b % 3) * 3 + c % 3
                expected = {"SELECTED": SOLUTION[row * 9 + column],
                            "GIVEN": "0" if PUZZLE[row * 9 + column] == "." else "1",
                            # every digit stands in every row: no candidate is left
                            "VISIBLE": "000000000"}
                found = values[f"DIGIT({b},{c})"]
                if found != expected:
                    raise Failure(f"DIGIT({b},{c}) holds {found}, expected {expected}")

    def answer_save_prompt(self, key):
        """Answers "Shall I save this board first" with a button's key."""
        prompt = self.x.wait_window("Save")
        self.x.focus(prompt)
        self.x.key(key)
        self.x.wait_gone("Save")

    def open_again(self, path, board_pixels, status_pixels):
        """Opens the saved file in a new run, over a board of two givens that
        were not saved. Returns the run."""
        self.step = "setting up two givens in a new run"
        k = self.start()
        for row, column, digit in self.UNSAVED_GIVENS:
            k.click_candidate(row, column, digit)
        k.move_off_board()
        poll("the two givens to show", lambda: all(k.square_shows(k.shot(), r, c) for r, c, _ in self.UNSAVED_GIVENS))
        self.step = "opening the saved file over them"
        k.choose_from_board_menu("Open...")
        self.answer_save_prompt("n")
        k.file_dialog(path)
        k.rest_on_board()
        poll("the opened board to look as the solved one did",
             lambda: k.board_pixels(k.shot()) == board_pixels)
        poll('the status bar to read "Complete" as after solving',
             lambda: k.status_part0(k.shot()) == status_pixels)
        if self.x.title(k.window) != "Kadrel":
            raise Failure(f'the window\'s title is now "{self.x.title(k.window)}"')
        return k

    # Two givens of the puzzle, placed in Setup one after the other.
    UNSAVED_GIVENS = [(0, 0, 5), (0, 1, 3)]

    def undo_past_open(self, k, opened, opened_bytes):
        """Undo after the Open brings back the board before the last given,
        which never had a file: Save asks for a name and the opened file
        stays as it was."""
        self.step = "undoing past the Open"
        first_row, first_column, first_digit = self.UNSAVED_GIVENS[0]
        k.press("Undo")

        def only_first_given():
            image = k.shot()
            return all(k.square_shows(image, r, c) == ((r, c) == (first_row, first_column))
                       for r in range(9) for c in range(9))
        poll("Undo to bring back the board with the first given alone", only_first_given)

        self.step = "saving the board from before the Open"
        k.press("Save")
        k.file_dialog(os.path.join(self.home, "before-open"))
        path = os.path.join(self.home, "before-open.SUD")
        poll(f"{path} to be written", lambda: os.path.exists(path))
        with open(opened, "rb") as file:
            if file.read() != opened_bytes:
                raise Failure(f"Save after Undo wrote over {opened}")
        values = dict(read_profile(path))
        for b in range(9):
            for c in range(9):
                row, column = (b // 3) * 3 + c // 3, (b % 3) * 3 + c % 3
                first = (row, column) == (first_row, first_column)
                expected = (str(first_digit) if first else "0", "1" if first else "0")
                found = values[f"DIGIT({b},{c})"]
                if (found["SELECTED"], found["GIVEN"]) != expected:
                    raise Failure(f"{path}: DIGIT({b},{c}) holds {found}, expected SELECTED and GIVEN {expected}")

    def run(self):
        k = self.start()
        setup_status = k.status_part0(k.shot())
        self.set_up_puzzle(k)
        remaining = self.play_first_moves(k)
        minutes, seconds = self.solve(k, remaining)
        board_pixels, status_pixels = self.check_complete(k, setup_status)
        path = self.save_as(k, "solved")
        self.check_saved_file(path, minutes, seconds)
        k.close()
        with open(path, "rb") as file:
            saved_bytes = file.read()
        k = self.open_again(path, board_pixels, status_pixels)
        self.undo_past_open(k, path, saved_bytes)
        print(f"solved in {minutes} minutes and {seconds} seconds; saved, opened again and seen Complete; "
              "Undo past the Open saved under a new name")

    def fail(self, error):
        os.makedirs(self.artifacts, exist_ok=True)
        slug = re.sub(r"[^a-z0-9]+", "-", self.step.lower()).strip("-")
        picture = os.path.join(self.artifacts, f"failure-{time.strftime('%Y%m%d-%H%M%S')}-{slug}.png")
        try:
            self.x.save_screenshot(picture)
            where = f"screenshot: {picture}"
        except Failure as shot_error:
            where = f"no screenshot ({shot_error})"
        message = f"FAILED while {self.step}: {error}; {where}"
        message += f"\nwindows on the screen: {self.x.all_window_titles()}"
        for run in self.runs:
            if run.process.poll() is not None:
                message += f"\nkadrel ended with status {run.process.returncode}"
            if run.output():
                message += "\nkadrel said:\n" + run.output()[-3000:]
        return message

    def close(self):
        for run in self.runs:
            run.close()
        shutil.rmtree(self.home, ignore_errors=True)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    test = EndToEnd(sys.argv[1], sys.argv[2])
    try:
        test.run()
    except (Failure, subprocess.SubprocessError, OSError) as error:
        print(test.fail(error), file=sys.stderr)
        return 1
    finally:
        test.close()
    print("end-to-end: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
