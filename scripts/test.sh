#!/usr/bin/env bash
# Installs the dependencies, builds everything with clang, AddressSanitizer,
# UndefinedBehaviorSanitizer and the fuzz targets, builds, installs and removes
# the Debian packages, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
CC=clang CXX=clang++ cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSUITE_SANITIZE=ON -DSUITE_FUZZ=ON -DSUITE_TESTS=ON -DSUITE_WERROR=ON
# JOBS=N limits the parallel jobs of the build and of the tests (all cores by default).
jobs=${JOBS:-$(nproc)}
cmake --build build-test -j "$jobs"
# The Debian packages: a Release build of their own, checked, installed, started
# and removed again. It installs into the system; SUITE_PACKAGE_TEST=0 leaves it out.
if [ "${SUITE_PACKAGE_TEST:-1}" != 0 ]; then
  bash scripts/package_test.sh
fi
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-test --output-on-failure -j "$jobs"
