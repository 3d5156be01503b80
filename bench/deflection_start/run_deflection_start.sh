#!/usr/bin/env bash
# run_deflection_start.sh PROGIB_MARKED MINIMAL_QT
# progib's start-up to its first painted rules screen against the minimal Qt program.
# PROGIB_MARKED is progib built with a mark on its first painted rules screen, after
# which it ends.
set -euo pipefail
exec bash "$(dirname "$0")/../minimal_qt/compare_startup.sh" progib "$1" "$2" 1.05 --with-text
