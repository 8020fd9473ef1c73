#!/usr/bin/python3
"""A page that does not come out is never lost in silence: the real program
prints to a real CUPS queue that rejects jobs, to one that is paused, and
with the print server stopped while the print dialog is open.

Run under an X server and a D-Bus session of its own (scripts/e2e runs it
under xvfb-run and dbus-run-session). Starts cupsd as root in a temporary
folder of its own, listening on a socket there that the program and CUPS's
own tools reach through CUPS_SERVER, so the machine's CUPS is left alone;
adds a PDF queue from printer-driver-cups-pdf's PPD; then, for each fault,
runs `kadrel --print-puzzles 1`, answers the print dialog with Enter, and
reads the message that follows over AT-SPI, as a screen reader would. Also
checks the queue's jobs, so nothing is reported as printed that was not.

Where cupsd cannot start (not root, not installed), the stage is skipped with
a message that says why (exit status 0); a fault not reported as it should
be fails it (exit status 1).

Usage: print_faults_e2e.py PROGRAM
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from accessible_texts import window_texts
from x_session import Failure, XSession, poll

QUEUE = "kadrel-pdf"
PPD = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"


class Skip(Exception):
    """CUPS cannot be run here; the reason says why."""


class Cups:
    """A CUPS server of the test's own, in a folder of its own."""

    def __init__(self, folder):
        self.folder = folder
        self.socket = os.path.join(folder, "cups.sock")
        self.env = dict(os.environ, CUPS_SERVER=self.socket)
        self.process = None

    def write_config(self):
        root = os.path.join(self.folder, "root")
        for name in ["root/ppd", "spool", "cache", "state", "tmp", "log"]:
            os.makedirs(os.path.join(self.folder, name), exist_ok=True)
        with open(os.path.join(root, "cupsd.conf"), "w") as conf:
            conf.write(f"Listen {self.socket}\nLogLevel warn\nWebInterface No\nBrowsing Off\n"
                       "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                       "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
        with open(os.path.join(root, "cups-files.conf"), "w") as files:
            f = self.folder
            files.write(f"ServerRoot {root}\nRequestRoot {f}/spool\nCacheDir {f}/cache\nStateDir {f}/state\n"
                        f"TempDir {f}/tmp\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                        f"AccessLog {f}/log/access_log\nErrorLog {f}/log/error_log\nPageLog {f}/log/page_log\n")

    def start(self):
        if os.geteuid() != 0:
            raise Skip("cupsd runs as root only, and this is not root")
        cupsd = shutil.which("cupsd", path="/usr/sbin:/usr/bin:" + os.environ.get("PATH", ""))
        if not cupsd or not shutil.which("lpadmin") or not os.path.exists(PPD):
            raise Skip("cups-daemon, cups-client or printer-driver-cups-pdf is not installed")
        self.write_config()
        root = os.path.join(self.folder, "root")
        self.process = subprocess.Popen([cupsd, "-f", "-c", os.path.join(root, "cupsd.conf"),
                                         "-s", os.path.join(root, "cups-files.conf")],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
        try:
            poll("cupsd to answer", lambda: self.process.poll() is not None or self.answers(), timeout=20)
        except Failure as error:
            raise Skip(f"cupsd did not start: {error}")
        if self.process.poll() is not None:
            raise Skip(f"cupsd did not start (exit status {self.process.returncode}): {self.error_log()}")
        self.tool("lpadmin", "-p", QUEUE, "-E", "-v", "cups-pdf:/", "-P", PPD)
        self.tool("lpadmin", "-d", QUEUE)

    def answers(self):
        return subprocess.run(["lpstat", "-r"], env=self.env, capture_output=True, text=True,
                              timeout=10).stdout.strip() == "scheduler is running"

    def tool(self, *args):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=30)
        if result.returncode != 0:
            raise Failure(f"{' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout

    def jobs(self):
        """The queue's jobs not yet done, one line each."""
        return self.tool("lpstat", "-o", QUEUE).splitlines()

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=30)

    def error_log(self):
        try:
            with open(os.path.join(self.folder, "log", "error_log"), errors="replace") as log:
                return log.read()[-2000:]
        except OSError:
            return "(no error log)"


class PrintRun:
    """`kadrel --print-puzzles 1`, up to its print dialog, in a home of its own."""

    def __init__(self, program, cups, home):
        env = {k: v for k, v in cups.env.items() if not k.startswith("XDG_")}
        env.update(HOME=home, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.log_path = os.path.join(home, "kadrel.log")
        self.log = open(self.log_path, "wb")
        self.process = subprocess.Popen([program, "--print-puzzles", "1", "--level", "easy", "--seed", "5"],
                                        env=env, cwd=home, stdout=self.log, stderr=subprocess.STDOUT)

    def message(self):
        """The words of the message box that follows the print dialog."""
        def said():
            texts = window_texts("Print")
            return next((t for t in texts if "printed" in t or "waits" in t), None)
        return poll("the message about the page", said, timeout=30)

    def finish(self, x):
        x.key("Return")
        self.process.wait(timeout=30)
        self.log.close()
        return self.process.returncode


def answer_print_dialog(x):
    """Enter in the print dialog: print on the default queue."""
    dialog = x.wait_window("Print", timeout=30)
    poll("the print dialog to list the queue", lambda: QUEUE in " ".join(window_texts("Print")), timeout=20)
    x.focus(dialog)
    x.key("Return")


def check(what, got, expected):
    if got != expected:
        raise Failure(f"{what}: expected {expected!r}, got {got!r}")
    print(f"  {what}: {got}")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    x = XSession()
    with tempfile.TemporaryDirectory(prefix="kadrel-print-e2e-") as folder:
        cups = Cups(os.path.join(folder, "cups"))
        started = time.monotonic()
        try:
            cups.start()
        except Skip as reason:
            print(f"Print stage skipped: {reason}")
            cups.stop()
            return 0
        home = os.path.join(folder, "home")
        os.makedirs(home)
        try:
            print("A queue that rejects jobs:")
            cups.tool("cupsreject", "-r", "Closed for the test", QUEUE)
            run = PrintRun(program, cups, home)
            answer_print_dialog(x)
            check("message", run.message(),
                  f"The printer {QUEUE} does not accept jobs now, so nothing was printed.")
            check("exit status", run.finish(x), 1)
            check("jobs", cups.jobs(), [])
            cups.tool("cupsaccept", QUEUE)

            print("A paused queue:")
            cups.tool("cupsdisable", QUEUE)
            run = PrintRun(program, cups, home)
            answer_print_dialog(x)
            check("message", run.message(), f"The page waits in the queue of {QUEUE}, which is paused")
            check("exit status", run.finish(x), 0)
            check("jobs waiting", len(cups.jobs()), 1)
            cups.tool("cancel", "-a", QUEUE)

            print("The print server stopped while the dialog is open:")
            run = PrintRun(program, cups, home)
            dialog = x.wait_window("Print", timeout=30)
            poll("the print dialog to list the queue", lambda: QUEUE in " ".join(window_texts("Print")), timeout=20)
            cups.stop()
            x.focus(dialog)
            x.key("Return")
            check("message", run.message(),
                  f"The print system cannot be reached, so nothing was printed on {QUEUE}.")
            check("exit status", run.finish(x), 1)
        except Failure as error:
            shot = os.path.join(folder, "failure.png")
            try:
                x.save_screenshot(shot)
            except Failure:
                pass
            print(f"Print stage FAILED: {error}", file=sys.stderr)
            print(f"CUPS's log:\n{cups.error_log()}", file=sys.stderr)
            for name in os.listdir(home):
                if name.endswith(".log"):
                    with open(os.path.join(home, name), errors="replace") as log:
                        print(f"{name}:\n{log.read()[-2000:]}", file=sys.stderr)
            return 1
        finally:
            cups.stop()
        print(f"Print stage passed in {time.monotonic() - started:.0f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
