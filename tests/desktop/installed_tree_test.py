"""Checks the installed tree the way a desktop reads it: where each file is,
the bin/ link, the icons' sizes, and the validators of each format.

    installed_tree_test.py BUILD_DIR
"""

import configparser
import filecmp
import gzip
import json
import os
import shutil
import stat
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from xml.etree import ElementTree

from installed_root import InstalledRoot

BUILD_DIR = None
SOURCE_DIR = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
LEVELS = ["simple", "easy", "intermediate", "expert"]
ICON_SIZES = [16, 32, 48, 64, 128, 256]
# The colours the icons are drawn in, those of the program's own 32 x 32 icon
# and a few for the sheet of the board-file icon.
ICON_PALETTE = {"#000000", "#808080", "#ffffff", "#ccffff", "#e0e0e0", "#4f9f9f"}

# The file types the desktop entry opens.
FILE_TYPES = ["application/x-kadrel-board", "text/x-sudoku-sdk", "text/x-sudoku-sdm", "text/x-sudoku-ss"]

# Every file the install must hold, and what kind it is.
EXPECTED_FILES = [
    ("lib/kadrel/kadrel", "program"),
    ("lib/kadrel/KADREL.HLP", "file"),
    ("bin/kadrel", "link"),
    ("share/applications/org.example.kadrel.desktop", "file"),
    ("share/mime/packages/kadrel.xml", "file"),
    ("share/metainfo/org.example.kadrel.metainfo.xml", "file"),
    ("share/man/man6/kadrel.6.gz", "file"),
    ("share/doc/kadrel/copyright", "file"),
    ("share/doc/kadrel/changelog.gz", "file"),
    ("share/icons/hicolor/scalable/apps/kadrel.svg", "file"),
    ("share/icons/hicolor/scalable/mimetypes/application-x-kadrel-board.svg", "file"),
] + [
    (f"share/icons/hicolor/{size}x{size}/{context}/{name}.png", "file")
    for size in ICON_SIZES
    for context, name in [("apps", "kadrel"), ("mimetypes", "application-x-kadrel-board")]
]


def listed_languages(path):
    """The languages of a LINGUAS-like list: one a line, # for comments."""
    with open(path, encoding="utf-8") as listing:
        return [line.strip() for line in listing if line.strip() and not line.startswith("#")]


def png_size(path):
    with open(path, "rb") as png:
        header = png.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", header[16:24])


def png_pixels(path):
    """The distinct RGBA pixels of an 8-bit RGB or RGBA, non-interlaced PNG,
    as rsvg-convert writes it."""
    with open(path, "rb") as png:
        data = png.read()
    position, chunks, header = 8, [], None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        position += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and colour in (2, 6) and interlace == 0, f"{path}: not 8-bit RGB or RGBA"
    channels = 4 if colour == 6 else 3
    raw, stride = zlib.decompress(b"".join(chunks)), width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up, corner = previous[x], previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[x] = (line[x] + near[2]) & 0xFF
        rows.append(bytes(line))
        previous = line
    opaque = (255,) if channels == 3 else ()
    return {tuple(row[x:x + channels]) + opaque for row in rows for x in range(0, stride, channels)}


def run(command):
    return subprocess.run(command, capture_output=True, text=True,
                          env=dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8"))


class InstalledTreeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.installed = InstalledRoot(BUILD_DIR)

    @classmethod
    def tearDownClass(cls):
        cls.installed.cleanup()

    def test_every_file_is_in_its_place(self):
        for relative, kind in EXPECTED_FILES:
            with self.subTest(relative):
                path = self.installed.path(relative)
                mode = os.lstat(path).st_mode
                if kind == "link":
                    self.assertTrue(stat.S_ISLNK(mode))
                else:
                    self.assertTrue(stat.S_ISREG(mode))
                    self.assertEqual(bool(mode & stat.S_IXUSR), kind == "program")

    def test_bin_link_is_relative_and_reaches_the_program(self):
        link = self.installed.path("bin/kadrel")
        self.assertEqual(os.readlink(link), "../lib/kadrel/kadrel")
        self.assertEqual(os.path.realpath(link), os.path.realpath(self.installed.path("lib/kadrel/kadrel")))
        version = run([link, "--version"])
        self.assertEqual((version.returncode, version.stdout), (0, "Kadrel 1.00\n"))

    def test_icons_have_their_folders_size(self):
        for size in ICON_SIZES:
            for context, name in [("apps", "kadrel"), ("mimetypes", "application-x-kadrel-board")]:
                with self.subTest(size=size, icon=name):
                    path = self.installed.path(f"share/icons/hicolor/{size}x{size}/{context}/{name}.png")
                    self.assertEqual(png_size(path), (size, size))

    def test_icons_are_crisp(self):
        # Every edge lies on the pixel grid, so no pixel is a blend of two colours.
        for size in ICON_SIZES:
            for context, name in [("apps", "kadrel"), ("mimetypes", "application-x-kadrel-board")]:
                with self.subTest(size=size, icon=name):
                    pixels = png_pixels(self.installed.path(f"share/icons/hicolor/{size}x{size}/{context}/{name}.png"))
                    blended = {pixel for pixel in pixels if pixel[3] not in (0, 255)}
                    self.assertEqual(blended, set())
                    colours = {"#%02x%02x%02x" % pixel[:3] for pixel in pixels if pixel[3] == 255}
                    self.assertLessEqual(colours, ICON_PALETTE)

    def test_validators_pass(self):
        checks = [
            ("desktop entry", ["desktop-file-validate",
                               self.installed.path("share/applications/org.example.kadrel.desktop")]),
            ("AppStream", ["appstreamcli", "validate", "--no-net",
                           self.installed.path("share/metainfo/org.example.kadrel.metainfo.xml")]),
            ("manual page", ["man", "--warnings", "-l", self.installed.path("share/man/man6/kadrel.6.gz")]),
            ("MIME type", ["xmllint", "--noout", self.installed.path("share/mime/packages/kadrel.xml")]),
        ]
        for name, command in checks:
            with self.subTest(name):
                result = run(command)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                self.assertNotIn("warning", result.stderr.lower(), result.stderr)
                if name == "desktop entry":
                    self.assertEqual(result.stdout + result.stderr, "")

    def test_appstream_screenshots_are_the_readmes_pictures(self):
        # Each names a picture of docs/, which scripts/screenshots makes, at its size; the first is the default.
        tree = ElementTree.parse(self.installed.path("share/metainfo/org.example.kadrel.metainfo.xml"))
        shots = tree.getroot().findall("screenshots/screenshot")
        self.assertEqual([shot.get("type") for shot in shots], ["default", None])
        for shot, name in zip(shots, ["screenshot-light.png", "screenshot-dark-150.png"]):
            with self.subTest(name):
                image = shot.find("image")
                self.assertEqual(os.path.basename(image.text), name)
                size = png_size(os.path.join(SOURCE_DIR, "docs", name))
                self.assertEqual((int(image.get("width")), int(image.get("height"))), size)

    def test_desktop_entry_launches_board_and_puzzle_files(self):
        with open(self.installed.path("share/applications/org.example.kadrel.desktop"), encoding="utf-8") as entry:
            lines = entry.read().splitlines()
        for expected in ["Name=Kadrel", "Exec=kadrel %f", "Icon=kadrel", "Categories=Game;LogicGame;",
                         "MimeType=" + "".join(kind + ";" for kind in FILE_TYPES)]:
            with self.subTest(expected):
                self.assertIn(expected, lines)

    def test_desktop_entry_offers_a_new_puzzle_of_each_level(self):
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(self.installed.path("share/applications/org.example.kadrel.desktop"), encoding="utf-8")
        actions = [f"new-{level}-puzzle" for level in LEVELS]
        self.assertEqual(entry["Desktop Entry"]["Actions"], ";".join(actions + ["print-new-puzzles"]) + ";")
        printing = entry["Desktop Action print-new-puzzles"]
        self.assertEqual(printing["Name"], "Print New Puzzles…")
        # Without a number the program asks for the number and level first.
        self.assertEqual(printing["Exec"], "kadrel --print-puzzles")
        for level, action in zip(LEVELS, actions):
            with self.subTest(level):
                group = entry[f"Desktop Action {action}"]
                self.assertEqual(group["Name"], f"New {level.capitalize()} Puzzle")
                self.assertEqual(group["Exec"], f"kadrel --puzzle {level}")

    def test_translations_are_installed_where_the_program_finds_them(self):
        folder = self.installed.path("share/kadrel/translations")
        self.assertEqual(os.path.realpath(os.path.join(self.installed.path("lib/kadrel"), "..", "..", "share",
                                                       "kadrel", "translations")),
                         os.path.realpath(folder))
        for language in listed_languages(os.path.join(SOURCE_DIR, "translations", "LANGUAGES")):
            with self.subTest(language):
                self.assertTrue(os.path.isfile(os.path.join(folder, f"kadrel_{language}.qm")))
        help_folder = os.path.join(SOURCE_DIR, "app", "help")
        for language in sorted(os.listdir(help_folder)):
            if os.path.isfile(os.path.join(help_folder, language, "KADREL.HLP")):
                with self.subTest(help=language):
                    self.assertTrue(os.path.isfile(self.installed.path(f"lib/kadrel/help/{language}/KADREL.HLP")))

    def test_desktop_files_carry_each_language_of_their_po_files(self):
        with open(self.installed.path("share/applications/org.example.kadrel.desktop"), encoding="utf-8") as entry:
            desktop = entry.read()
        with open(self.installed.path("share/metainfo/org.example.kadrel.metainfo.xml"), encoding="utf-8") as data:
            metainfo = data.read()
        languages = listed_languages(os.path.join(SOURCE_DIR, "desktop", "po", "LINGUAS"))
        for language in languages:
            with self.subTest(language):
                self.assertIn(f"\nComment[{language}]=", desktop)
                self.assertIn(f'<summary xml:lang="{language}">', metainfo)
        if not languages:
            # The English files are the templates, and nothing is added to them.
            for installed, source in [("share/applications/org.example.kadrel.desktop", "org.example.kadrel.desktop"),
                                      ("share/metainfo/org.example.kadrel.metainfo.xml",
                                       "org.example.kadrel.metainfo.xml"),
                                      ("share/mime/packages/kadrel.xml", "kadrel.xml")]:
                with self.subTest(installed):
                    self.assertTrue(filecmp.cmp(self.installed.path(installed),
                                                os.path.join(SOURCE_DIR, "desktop", source), shallow=False))

    def test_puzzle_book_is_installed_where_the_program_finds_it(self):
        book = self.installed.path("share/kadrel/puzzles")
        # The program looks two folders up from its own and into share/kadrel.
        self.assertEqual(os.path.realpath(os.path.join(self.installed.path("lib/kadrel"), "..", "..", "share",
                                                       "kadrel", "puzzles")),
                         os.path.realpath(book))
        self.assertEqual(sorted(os.listdir(book)), sorted(LEVELS))
        for level in LEVELS:
            with self.subTest(level):
                names = sorted(os.listdir(os.path.join(book, level)))
                self.assertEqual(names, [f"{level}-{number:02d}.sdk" for number in range(1, 51)])
                for name in names:
                    installed = os.path.join(book, level, name)
                    self.assertEqual(stat.S_IMODE(os.stat(installed).st_mode), 0o644, installed)
                    self.assertTrue(filecmp.cmp(installed, os.path.join(SOURCE_DIR, "puzzles", level, name),
                                                shallow=False), installed)

    def test_mime_database_knows_board_and_puzzle_files(self):
        with tempfile.TemporaryDirectory(prefix="kadrel-mime-") as folder:
            mime = os.path.join(folder, "mime")
            shutil.copytree(self.installed.path("share/mime"), mime)
            result = run(["update-mime-database", "-V", mime])
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertNotIn("warning", result.stderr.lower(), result.stderr)
            with open(os.path.join(mime, "globs2"), encoding="utf-8") as globs:
                patterns = {}
                for line in globs:
                    if not line.startswith("#"):
                        _, kind, pattern = line.strip().split(":")[:3]
                        patterns.setdefault(kind, []).append(pattern.lower())
            for kind, pattern in zip(FILE_TYPES, ["*.sud", "*.sdk", "*.sdm", "*.ss"]):
                with self.subTest(kind):
                    self.assertIn(pattern, patterns.get(kind, []))
            with open(os.path.join(mime, "application", "x-kadrel-board.xml"), encoding="utf-8") as kind:
                self.assertIn("<comment>Kadrel Sudoku board</comment>", kind.read())

    def test_file_manager_tells_puzzle_files_by_name_and_content(self):
        # The system's own types with ours, as a file manager looks them up
        # (GIO, in a Python of its own so it reads this database).
        with tempfile.TemporaryDirectory(prefix="kadrel-mime-") as folder:
            packages = os.path.join(folder, "mime", "packages")
            shutil.copytree("/usr/share/mime/packages", packages)
            shutil.copy(self.installed.path("share/mime/packages/kadrel.xml"), packages)
            result = run(["update-mime-database", os.path.join(folder, "mime")])
            self.assertEqual(result.returncode, 0, result.stderr)
            files = [
                ("board.SUD", "[GENERAL]\nMODE=1\n", "application/x-kadrel-board"),
                ("monday.sdk", "#A Somebody\n[Puzzle]\n53..7....\n", "text/x-sudoku-sdk"),
                ("no name", "#D From a friend\n[Puzzle]\n53..7....\n", "text/x-sudoku-sdk"),
                ("top95.sdm", "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......\n",
                 "text/x-sudoku-sdm"),
                ("hard.ss", "*-----------*\n|53.|.7.|...|\n", "text/x-sudoku-ss"),
                ("library.ss", "(define (square x) (* x x))\n", "text/x-scheme"),
            ]
            guess = ("import json, sys\nfrom gi.repository import Gio\n"
                     "for name, data in json.load(sys.stdin):\n"
                     "    print(Gio.content_type_guess(name, data.encode())[0])\n")
            result = subprocess.run([sys.executable, "-c", guess], input=json.dumps([f[:2] for f in files]),
                                    capture_output=True, text=True,
                                    env=dict(os.environ, XDG_DATA_DIRS=folder,
                                             XDG_DATA_HOME=os.path.join(folder, "home")))
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(result.stdout.splitlines(), [kind for _, _, kind in files])

    def test_manual_page_covers_the_program(self):
        with gzip.open(self.installed.path("share/man/man6/kadrel.6.gz"), "rt", encoding="utf-8") as page:
            text = page.read()
        for section in ["NAME", "SYNOPSIS", "OPTIONS", "\"MOUSE AND KEYS\"", "FILES", "KADREL.HLP", "\\-\\-help",
                        "\\-\\-version", "\\-\\-puzzle", "\\-\\-steps", "\\-\\-text", "/usr/share/kadrel/puzzles/",
                        "\\-\\-index", "\\-\\-print\\-puzzles", "\\-\\-puzzle\\-code"]:
            with self.subTest(section):
                self.assertIn(section, text)


if __name__ == "__main__":
    BUILD_DIR = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
