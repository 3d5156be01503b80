#!/usr/bin/env bash
# Builds the optimised suite with the benchmarks and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUITE_TESTS=OFF -DSUITE_BENCH=ON
cmake --build build-bench
cmake --install build-bench --prefix build-bench/suite
# The programs' scripted runs leave nothing in the user's results journal.
export MECHANICS_COURSE_JOURNAL=off
for runner in build-bench/bench/run_*.sh; do
  [ -e "$runner" ] || continue
  echo "== $runner"
  bash "$runner"
done
