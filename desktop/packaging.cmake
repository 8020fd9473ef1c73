# cpack -G DEB builds kadrel_1.00_<arch>.deb from the install layout in
# desktop/CMakeLists.txt. Included last from the top-level CMakeLists.txt.
set(CPACK_PACKAGE_NAME "kadrel")
set(CPACK_PACKAGE_VERSION "1.00")
set(CPACK_PACKAGE_VENDOR "The Kadrel developers")
set(CPACK_PACKAGE_CONTACT "The Kadrel developers <support@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "helper for solving 9x9 Sudoku puzzles")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://kadrel.example.org")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "DEB")

set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
# Not "games": that section wants the program in /usr/games, and Kadrel's
# link is in /usr/bin like any desktop program's.
set(CPACK_DEBIAN_PACKAGE_SECTION "x11")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its Wayland platform plugin at run time, so no shared library
# names it: without it, Kadrel on a Wayland desktop needs XWayland.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland")
# "Arial" is drawn with Liberation Sans, which has the metrics the board's fonts are fitted to.
# Qt's translations give its file, print and message dialogs the language of
# Kadrel's own texts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Kadrel helps you solve 9x9 Sudoku puzzles on screen. Copy a puzzle's given
digits onto an empty board, then solve it against the clock. Every empty
square shows the digits still possible there as small candidates; a click on
one places it, and it leaves the candidates of its row, column and box.
.
A right click hides a candidate or shows it again, Pause hides the board,
every change can be undone, and boards are saved to and opened from .SUD
files, which the desktop opens with Kadrel.
.
Kadrel runs on X11 and natively on Wayland, at any screen scale, in light
and dark desktop themes.")

include(CPack)
