#!/usr/bin/env bash
# run_tension_start.sh TENSIQ_MARKED MINIMAL_QT
# tensiq's start-up to its first painted rules screen against the minimal Qt program.
# TENSIQ_MARKED is tensiq built with a mark on its first painted rules screen, after
# which it ends.
set -euo pipefail
exec bash "$(dirname "$0")/../minimal_qt/compare_startup.sh" tensiq "$1" "$2" 1.05 --with-text
