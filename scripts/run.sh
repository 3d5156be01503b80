#!/usr/bin/env bash
# Installs the dependencies, builds the suite, installs its tree into
# build/suite and starts the course launcher from there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUITE_TESTS=OFF
# JOBS=N limits the build's parallel jobs (all cores by default).
cmake --build build -j "${JOBS:-$(nproc)}"
cmake --install build --prefix build/suite
exec build/suite/velmora
