#!/usr/bin/env bash
# Builds the two Debian packages of the suite in build-package/packages/:
# mechanics-course (the students' launcher, exercises and pages) and
# mechanics-course-teacher (the teachers' tools). A Release build of its own,
# with Debian's hardening flags; the screenshots for the AppStream data are left
# in build-package/packaging/screenshots/ for publishing.
set -euo pipefail
cd "$(dirname "$0")/.."

packaging_tools=(
  dpkg-dev             # dpkg-shlibdeps: the packages' library dependencies; dpkg-buildflags
  help2man             # manual pages from each tool's --help
  librsvg2-bin         # rsvg-convert: the icon's PNG sizes from its SVG
  desktop-file-utils   # desktop-file-validate: checks the menu entry
  appstream            # appstreamcli validate: checks the AppStream data
  lintian              # checks both packages against Debian's policy
  xdotool              # plays the key presses and clicks of the screenshots
)
echo "== package: installing what the build needs"
bash scripts/setup.sh "${packaging_tools[@]}"

build="build-package"
jobs=${JOBS:-$(nproc)}

# Debian's hardening (fortify, stack protector, full RELRO, bind now); the
# binaries are stripped when packed, so no debug information is built.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_CXXFLAGS_MAINT_STRIP=-g
cxx_flags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
link_flags=$(dpkg-buildflags --get LDFLAGS)

# The same sources give the same packages: dates come from the last commit.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git rev-parse --git-dir >/dev/null 2>&1; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
  export SOURCE_DATE_EPOCH
fi

echo "== package: configuring $build (Release, tree /usr/lib/mechanics-course)"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUITE_TESTS=OFF -DSUITE_PACKAGE=ON \
  -DSUITE_TREE_DIR=lib/mechanics-course -DCMAKE_INSTALL_PREFIX=/usr \
  "-DCMAKE_CXX_FLAGS=$cxx_flags" "-DCMAKE_EXE_LINKER_FLAGS=$link_flags" \
  "-DCMAKE_STRIP=$PWD/packaging/debian/strip.sh" -DCMAKE_SKIP_INSTALL_RPATH=ON

echo "== package: building with $jobs jobs"
cmake --build "$build" -j "$jobs"

echo "== package: screenshots under Xvfb"
cmake --build "$build" --target suite_screenshots

echo "== package: packing"
rm -rf "$build/packages"
(cd "$build" && cpack)
echo "== package: done"
ls -l "$build"/packages/*.deb
