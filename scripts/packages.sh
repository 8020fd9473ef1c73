# Sourced by scripts/run, scripts/test and the stages it runs: makes sure the
# Debian packages that building and testing Kadrel need are installed.

KADREL_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev
  # Translations: lupdate and lrelease with their CMake functions, Qt's own
  # translations of its dialogs, and gettext for the desktop entry's.
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation libxcb1-dev
  qqwing  # the puzzle book's test solves and rates the book again with it
  xvfb openbox xdotool x11-utils
  poppler-utils  # the printing tests read their PDFs back with pdftoppm and pdftotext
  libcups2-dev  # what became of a page sent to a printer's queue
  # the end-to-end test's print stage: a CUPS server of its own with a PDF queue
  cups-daemon cups-client printer-driver-cups-pdf
  # Icons drawn at build time; the install and package tests' tools.
  librsvg2-bin desktop-file-utils appstream shared-mime-info libxml2-utils man-db
  dpkg-dev file lintian
  # The installed program and the built one on a real X server, read over the
  # accessibility bus (the end-to-end test reads the solved message so).
  xauth dbus-daemon at-spi2-core python3-pyatspi
  # fuzzing: clang with libFuzzer and the sanitizer runtimes
  clang libclang-rt-14-dev
  # the end-to-end test: screenshots, and python3 to drive it
  imagemagick python3
  # the end-to-end test's Orca stage: the screen reader itself, run headless
  orca
  # Wayland: Qt's platform plugin for it, and a headless Weston for the
  # end-to-end test's Wayland stage
  qt6-wayland weston
  # dark themes as GNOME gives them, for scripts/screenshots
  qt6-gtk-platformtheme
)

kadrel_ensure_packages() {
  local missing=() package
  for package in "${KADREL_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ "${#missing[@]}" -eq 0 ] && return 0

  if [ "$(id -u)" -ne 0 ]; then
    echo "Kadrel needs Debian packages that are not installed. As root, run:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing ${missing[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}

# ccache, when the machine has it, makes rebuilds of the several build
# folders cheap; a fresh machine builds without it.
kadrel_launcher_args() {
  if command -v ccache >/dev/null 2>&1; then
    echo "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
  fi
}

kadrel_configure() {
  # shellcheck disable=SC2046
  cmake -S . -B build -G Ninja -DKADREL_WERROR=ON $(kadrel_launcher_args) "$@"
}
