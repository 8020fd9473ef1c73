"""Builds the Debian package from a build folder into a temporary folder and
checks it as Debian would: its name, its fields, its files, and lintian.

    package_test.py BUILD_DIR
"""

import os
import subprocess
import sys
import tempfile
import unittest

BUILD_DIR = None


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


class PackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls._temp = tempfile.TemporaryDirectory(prefix="kadrel-package-")
        built = run(["cpack", "-G", "DEB", "-B", cls._temp.name, "--config",
                     os.path.join(BUILD_DIR, "CPackConfig.cmake")], cwd=cls._temp.name)
        if built.returncode != 0:
            raise AssertionError(built.stdout + built.stderr)
        architecture = run(["dpkg", "--print-architecture"]).stdout.strip()
        cls.package = os.path.join(cls._temp.name, f"kadrel_1.00_{architecture}.deb")

    @classmethod
    def tearDownClass(cls):
        cls._temp.cleanup()

    def field(self, name):
        return run(["dpkg-deb", "--field", self.package, name]).stdout.strip()

    def test_fields(self):
        cases = [("Package", "kadrel"), ("Version", "1.00"), ("Recommends", "fonts-liberation, qt6-translations-l10n")]
        for name, value in cases:
            with self.subTest(name):
                self.assertEqual(self.field(name), value)

    def test_depends_come_from_the_shared_libraries(self):
        depends = [entry.split()[0] for entry in self.field("Depends").split(", ")]
        for library in ["libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6"]:
            with self.subTest(library):
                self.assertIn(library, depends)

    def test_depends_on_the_wayland_plugin_that_no_library_names(self):
        depends = [entry.split()[0] for entry in self.field("Depends").split(", ")]
        self.assertIn("qt6-wayland", depends)

    def test_holds_the_debian_documents_the_program_the_puzzle_book_and_translations(self):
        listing = run(["dpkg-deb", "--contents", self.package]).stdout
        for path in ["./usr/share/doc/kadrel/copyright", "./usr/share/doc/kadrel/changelog.gz",
                     "./usr/lib/kadrel/kadrel", "./usr/bin/kadrel -> ../lib/kadrel/kadrel",
                     "./usr/share/kadrel/puzzles/simple/simple-01.sdk",
                     "./usr/share/kadrel/puzzles/expert/expert-50.sdk",
                     "./usr/share/kadrel/translations/kadrel_de.qm",
                     "./usr/share/kadrel/translations/kadrel_zh_CN.qm"]:
            with self.subTest(path):
                self.assertIn(path, listing)

    def test_holds_the_whole_puzzle_book(self):
        listing = run(["dpkg-deb", "--contents", self.package]).stdout
        puzzles = [line for line in listing.splitlines()
                   if "./usr/share/kadrel/puzzles/" in line and line.endswith(".sdk")]
        self.assertEqual(len(puzzles), 200)

    def test_lintian_finds_no_errors(self):
        result = run(["lintian", "--fail-on", "error", self.package])
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertNotIn("\nE: ", "\n" + result.stdout)


if __name__ == "__main__":
    BUILD_DIR = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
