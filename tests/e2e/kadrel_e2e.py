#!/usr/bin/python3
"""Kadrel end to end, as a person uses it, on a real X server.

Run under xvfb-run (scripts/e2e does): starts the real program with a fresh
HOME, copies a published puzzle onto the board, plays it to the end with the
mouse, saves it through the Save As dialog, and opens it again in a second
run over two unsaved givens. Undo then brings those back, and Save asks for
a new name instead of writing them over the file just opened. A third run
opens that board from the command line, plays it and is killed (kill -9);
the fourth asks to restore it, and Yes brings back the squares, the pause,
the clock, the file name and Undo; it ends by SIGTERM, without the save
prompt, and the fifth asks again before the file named on its command line
opens. Every wait polls for a window or a state; on failure a screenshot of
the whole screen is kept and named in the message.

Usage: kadrel_e2e.py PROGRAM ARTIFACT_FOLDER
"""

import os
import re
import shutil
import signal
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

    def __init__(self, x, program, home, args=(), before_main_window=None):
        self.x = x
        runtime = os.path.join(home, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env = {key: value for key, value in os.environ.items() if not key.startswith("XDG_")}
        # Accessibility on, so the test can read a message box's words.
        env.update(HOME=home, XDG_RUNTIME_DIR=runtime, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        # Its output goes to a file: a pipe nobody reads could stop it.
        self.log_path = os.path.join(home, f"kadrel-{len(os.listdir(home))}.log")
        self.log = open(self.log_path, "wb")
        self.process = subprocess.Popen([program, *args], env=env, cwd=home, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        if before_main_window:
            before_main_window()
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

    def status_texts(self):
        """What the window's status bar and other labels say, read over AT-SPI."""
        return window_texts("Kadrel")

    def clock_seconds(self):
        """The clock's whole seconds, while the status bar shows it."""
        for text in self.status_texts():
            found = re.fullmatch(r"Playing - (\d+):(\d\d)", text)
            if found:
                return int(found.group(1)) * 60 + int(found.group(2))
        return None

    def board_blank(self):
        """The board as Pause hides it: every square alike, the pause mark
        and nothing of the puzzle."""
        image = self.shot()
        looks = {}
        for r in range(9):
            for c in range(9):
                looks.setdefault(self.board.background(r, c), set()).add(square_inside(image, self.board, r, c).pixels)
        return (all(len(kinds) == 1 for kinds in looks.values()) and
                all(self.square_shows(image, r, c) for r in range(9) for c in range(9)))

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

    def start(self, *args, before_main_window=None):
        if not self.runs:
            # Bring up the accessibility bus first, so the program does not
            # wait on it at start-up.
            window_texts("Kadrel")
        run = Kadrel(self.x, self.program, self.home, args, before_main_window)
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
        poll("Pause to blank the board", k.board_blank)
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

    def recovery_copies(self):
        """The recovery copies in the home folder's state folder."""
        folder = os.path.join(self.home, ".local", "state", "kadrel")
        if not os.path.isdir(folder):
            return []
        return sorted(os.path.join(folder, name) for name in os.listdir(folder) if name.endswith(".recovery"))

    def kill_without_a_copy(self, k):
        """Ends a run whose board has no unsaved changes: no copy is left."""
        poll("the recovery copy to go with the unsaved changes", lambda: not self.recovery_copies())
        k.close()

    # A square of the saved one-given board: its candidate to place, and
    # one to hide by a right click in the square beside it.
    PLACED = (0, 1, 3)
    HIDDEN = (0, 2, 4)

    def play_and_kill(self, path):
        """Opens the board file from the command line, plays it, and kills
        the program in the middle. Returns what the board, the clock and
        the square with the hidden candidate looked like."""
        self.step = "playing a board file opened from the command line"
        k = self.start(path)
        k.press("Play")
        self.answer_givens_check()
        poll("the clock to start", lambda: k.clock_seconds() is not None)
        row, column, digit = self.PLACED
        k.click_candidate(row, column, digit)
        row, column, digit = self.HIDDEN
        poll(f"candidate {digit} at ({row}, {column}) to show", lambda: k.candidate_shows(k.shot(), row, column, digit))
        k.click_candidate(row, column, digit, button=3)
        poll(f"candidate {digit} at ({row}, {column}) to be hidden",
             lambda: not k.candidate_shows(k.shot(), row, column, digit))
        poll("the recovery copy to be written", self.recovery_copies)
        poll("two seconds on the clock", lambda: (k.clock_seconds() or 0) >= 2)
        k.rest_on_board()
        board_pixels = k.board_pixels(k.shot())
        seconds = k.clock_seconds()
        self.step = "killing the program (kill -9)"
        k.process.kill()
        k.process.wait(timeout=30)
        if not self.recovery_copies():
            raise Failure("kill -9 left no recovery copy")
        return board_pixels, seconds

    def answer_givens_check(self):
        """One given leaves many solutions: Play says so in a box, and play
        starts once it is closed."""
        box = self.x.wait_window("Play", timeout=30)
        text = "These givens have more than one solution"
        poll("the givens check's words", lambda: any(text in line for line in window_texts("Play")))
        self.x.focus(box)
        self.x.key("Return")
        self.x.wait_gone("Play")

    def answer_restore(self, key):
        """Waits for the start-up question after the splash and answers it
        with a button's key."""
        question = self.x.wait_window("Restore", timeout=60)
        text = "Kadrel ended while a board had changes that were not saved. Shall I restore it?"
        poll("the question's words", lambda: text in window_texts("Restore"))
        self.x.focus(question)
        self.x.key(key)
        self.x.wait_gone("Restore")

    def restore_and_terminate(self, path, board_pixels, seconds):
        """Yes brings the board back Paused, with its clock; Play shows it
        as it was, Undo goes on and Save writes to its file without a
        dialog. Then SIGTERM ends the program without the save prompt and
        keeps the copy."""
        self.step = "answering Yes to the restore question"
        k = self.start(before_main_window=lambda: self.answer_restore("y"))
        self.step = "seeing the restored board paused"
        poll('the status bar to read "Paused"', lambda: "Paused" in k.status_texts())
        poll("the restored board to be hidden by the pause", k.board_blank)
        self.step = "going on with Play"
        k.press("Play")
        restored = poll("the clock to run again", k.clock_seconds)
        if not seconds - 1 <= restored <= seconds + 2:
            raise Failure(f"the clock came back at {restored} s; it was at {seconds} s when the program was killed")
        k.rest_on_board()
        poll("the board to look as it did when the program was killed",
             lambda: k.board_pixels(k.shot()) == board_pixels)

        self.step = "undoing after the restore"
        row, column, digit = self.HIDDEN
        k.press("Undo")
        poll(f"Undo to bring candidate {digit} at ({row}, {column}) back",
             lambda: k.candidate_shows(k.shot(), row, column, digit))

        self.step = "saving the restored board to its own file"
        before = os.stat(path).st_mtime_ns
        k.press("Save")
        poll(f"{path} to be written", lambda: os.stat(path).st_mtime_ns != before)
        if self.x.windows("Save As"):
            raise Failure("Save asked for a name; the restored board had its own")
        general = dict(read_profile(path))
        row, column, digit = self.PLACED
        box, cell = (row // 3) * 3 + column // 3, (row % 3) * 3 + column % 3
        if general["GENERAL"]["MODE"] != "1" or general[f"DIGIT({box},{cell})"]["SELECTED"] != str(digit):
            raise Failure(f"{path} does not hold the restored game: {general['GENERAL']}, "
                          f"{general[f'DIGIT({box},{cell})']}")

        self.step = "ending by SIGTERM"
        row, column, digit = self.HIDDEN
        k.click_candidate(row, column, digit, button=3)
        poll("a recovery copy of the change", self.recovery_copies)
        k.process.terminate()
        try:
            status = k.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            raise Failure(f"SIGTERM did not end the program; windows: {self.x.all_window_titles()}") from None
        if status != -signal.SIGTERM:
            raise Failure(f"after SIGTERM the program ended with status {status}")
        if not self.recovery_copies():
            raise Failure("SIGTERM left no recovery copy")

    def decline_and_open(self, path, board_pixels):
        """The next start asks again; No removes the copy, and the file
        named on the command line opens after the question."""
        self.step = "answering No to the restore question"
        k = self.start(path, before_main_window=lambda: self.answer_restore("n"))
        k.rest_on_board()
        poll(f"{os.path.basename(path)} to open after the question", lambda: k.board_pixels(k.shot()) == board_pixels)
        poll("No to remove the copy", lambda: not self.recovery_copies())
        k.close()

    def run(self):
        k = self.start()
        setup_status = k.status_part0(k.shot())
        self.set_up_puzzle(k)
        remaining = self.play_first_moves(k)
        minutes, seconds = self.solve(k, remaining)
        board_pixels, status_pixels = self.check_complete(k, setup_status)
        path = self.save_as(k, "solved")
        self.check_saved_file(path, minutes, seconds)
        self.kill_without_a_copy(k)
        with open(path, "rb") as file:
            saved_bytes = file.read()
        k = self.open_again(path, board_pixels, status_pixels)
        self.undo_past_open(k, path, saved_bytes)
        self.kill_without_a_copy(k)
        print(f"solved in {minutes} minutes and {seconds} seconds; saved, opened again and seen Complete; "
              "Undo past the Open saved under a new name")
        before_open = os.path.join(self.home, "before-open.SUD")
        killed_pixels, killed_seconds = self.play_and_kill(before_open)
        self.restore_and_terminate(before_open, killed_pixels, killed_seconds)
        self.decline_and_open(path, board_pixels)
        print(f"killed at {killed_seconds} s on the clock and restored with Yes: the squares, the pause, the clock, "
              "the file name and Undo came back; SIGTERM ended it without the save prompt, and No removed the copy")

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
