"""The X server as a person sees it: windows found by title, their real
geometry, screenshots, and the mouse and keys driven through xdotool."""

import subprocess
import time


class Failure(Exception):
    """What the test saw differs from what it expected."""


def run(*args, input_bytes=None):
    result = subprocess.run(args, input=input_bytes, capture_output=True, timeout=30)
    if result.returncode != 0:
        raise Failure(f"{' '.join(args)} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def poll(what, check, timeout=20.0, interval=0.05):
    """Calls check until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"gave up after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


class Image:
    """An RGB screenshot, read from the PPM that ImageMagick writes."""

    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    @staticmethod
    def from_ppm(data):
        fields, at = [], 0
        while len(fields) < 4:
            while data[at:at + 1].isspace():
                at += 1
            if data[at:at + 1] == b"#":
                at = data.index(b"\n", at)
                continue
            end = at
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[at:end])
            at = end
        if fields[0] != b"P6" or int(fields[3]) != 255:
            raise Failure("the screenshot is not an 8-bit PPM")
        width, height = int(fields[1]), int(fields[2])
        return Image(width, height, data[at + 1:at + 1 + width * height * 3])

    def pixel(self, x, y):
        at = (y * self.width + x) * 3
        return tuple(self.pixels[at:at + 3])

    def crop(self, x, y, width, height):
        rows = [self.pixels[((y + r) * self.width + x) * 3:((y + r) * self.width + x + width) * 3]
                for r in range(height)]
        return Image(width, height, b"".join(rows))

    def colours(self):
        return {tuple(self.pixels[i:i + 3]) for i in range(0, len(self.pixels), 3)}


class XSession:
    def windows(self, title):
        """Ids of the mapped windows whose title is exactly title."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                               capture_output=True, text=True, timeout=30).stdout.split()
        return [w for w in found if self.title(w) == title]

    def visible_windows(self, class_name):
        """Ids of the mapped windows of a program, by its window class."""
        return set(subprocess.run(["xdotool", "search", "--onlyvisible", "--class", class_name],
                                  capture_output=True, text=True, timeout=30).stdout.split())

    def all_window_titles(self):
        """The titles of every mapped window, for a failure's message."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", ""],
                               capture_output=True, text=True, timeout=30).stdout.split()
        return sorted({self.title(w) or "" for w in found} - {""})

    def title(self, window):
        result = subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True, timeout=30)
        return result.stdout.rstrip("\n") if result.returncode == 0 else None

    def wait_window(self, title, timeout=20.0):
        return poll(f'a window titled "{title}"', lambda: (self.windows(title) or [None])[0], timeout)

    def wait_gone(self, title, timeout=20.0):
        poll(f'the window "{title}" to close', lambda: not self.windows(title), timeout)

    def geometry(self, window):
        """x, y, width and height of the window's inside, on the screen."""
        out = run("xdotool", "getwindowgeometry", "--shell", window).decode()
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def screenshot(self, window):
        return Image.from_ppm(run("import", "-window", window, "-depth", "8", "ppm:-"))

    def save_screenshot(self, path):
        run("import", "-window", "root", path)

    def move(self, window, x, y):
        run("xdotool", "mousemove", "--window", window, "--sync", str(x), str(y))

    def click(self, window, x, y, button=1):
        self.move(window, x, y)
        run("xdotool", "click", str(button))

    def key(self, *names):
        run("xdotool", "key", "--clearmodifiers", *names)

    def type_text(self, text):
        run("xdotool", "type", "--delay", "20", text)

    def focus(self, window):
        run("xdotool", "windowfocus", "--sync", window)
