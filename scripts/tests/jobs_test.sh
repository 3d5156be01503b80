#!/usr/bin/env bash
# JOBS limits the parallel jobs of run.sh and test.sh: both scripts run in a copy of
# the repository's scripts folder with stand-ins for setup.sh, cmake and ctest, which
# write down how they were called.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/repo/scripts" "$work/bin"
cp "$here/run.sh" "$here/test.sh" "$work/repo/scripts/"
: >"$work/repo/scripts/setup.sh"
for tool in cmake ctest; do
  cat >"$work/bin/$tool" <<STUB
#!/usr/bin/env bash
echo "$tool \$*" >>"$work/calls"
# run.sh starts the launcher it installed.
if [ "\${1:-}" = --install ]; then
  mkdir -p build/suite && printf '#!/bin/sh\n' >build/suite/velmora && chmod +x build/suite/velmora
fi
STUB
  chmod +x "$work/bin/$tool"
done

fail() {
  echo "jobs test FAILED: $*" >&2
  cat "$work/calls" >&2
  exit 1
}

for jobs in 1 3; do
  : >"$work/calls"
  (cd "$work/repo" && PATH="$work/bin:$PATH" JOBS=$jobs bash scripts/run.sh)
  grep -qx "cmake --build build -j $jobs" "$work/calls" || fail "run.sh ignores JOBS=$jobs"

  : >"$work/calls"
  (cd "$work/repo" && PATH="$work/bin:$PATH" JOBS=$jobs SUITE_PACKAGE_TEST=0 bash scripts/test.sh)
  grep -qx "cmake --build build-test -j $jobs" "$work/calls" || fail "test.sh builds ignoring JOBS=$jobs"
  grep -q "^ctest .*-j $jobs\$" "$work/calls" || fail "test.sh tests ignoring JOBS=$jobs"
done
echo "jobs test passed"
