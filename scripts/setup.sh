#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build, test and run, and
# those named as arguments.
# Only what is missing is installed; the list says what each is for.
set -euo pipefail

packages=(
  build-essential      # the C++ compiler and make
  cmake ninja-build    # the build
  qt6-base-dev         # Qt 6 Widgets: the screens of every program
  qt6-base-private-dev # Qt's high-DPI global factor: the fixed designs scaled to the display (host/desktop)
  libgtest-dev         # GoogleTest: the core tests
  libbenchmark-dev     # Google Benchmark: bench/
  clang libclang-rt-14-dev  # libFuzzer and the sanitizer runtimes of the test build
  libmuparser-dev      # muparser: reads the numbers and expressions students type in the new exercises
  libgif-dev           # giflib: writes the course pages and scheme pictures
  libxcb1-dev          # X11 window states (full-screen windows kept out of the task bar)
  fonts-dejavu-core    # a font with Cyrillic letters for rendering the course pages
  fonts-liberation     # Liberation Sans and Serif: the TrueType faces the screens' "Arial" and "Times New Roman" resolve to
  libfontconfig-dev    # fontconfig: the programs load the font configuration ahead, while they connect to the display
  xvfb                 # an X server for the start-up benchmarks and the X11 window test
  qt6-wayland          # Qt's Wayland platform plugin: the programs in a Wayland session
  weston               # a headless Wayland compositor for the programs' Wayland tests
  libqt6sql6-sqlite    # Qt SQL's SQLite driver: the results journal and its spool
  libqt6sql6-psql      # Qt SQL's PostgreSQL driver: a lab's shared journal
  libpq-dev            # libpq: parsing the journal's server connection string
  postgresql           # a throw-away server for the journal's tests and load benchmark
  qt6-charts-dev       # Qt Charts: the charts of course-journal-view's group page (runtime libqt6charts6)
  libqt6opengl6-dev    # Qt OpenGL's CMake files, which Qt Charts' CMake files require
  poppler-utils        # pdftotext and pdfinfo: the tests read the printed group report back
)
# A caller may name further packages it needs (scripts/package.sh does).
packages+=("$@")

missing=()
for entry in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$entry" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$entry")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages are installed"
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
