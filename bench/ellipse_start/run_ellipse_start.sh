#!/usr/bin/env bash
# run_ellipse_start.sh ELLIPSA_MARKED MINIMAL_QT
# ellipsa's start-up to its first painted rules screen against the minimal Qt program,
# both in one run. ELLIPSA_MARKED is ellipsa built with a mark on its first painted
# rules screen, after which it ends.
set -euo pipefail
exec bash "$(dirname "$0")/../minimal_qt/compare_startup.sh" ellipsa "$1" "$2" 1.05 --with-text
