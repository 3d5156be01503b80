#!/usr/bin/env bash
# run_bending_start.sh EPYURA_MARKED MINIMAL_QT
# epyura's start-up to its first painted rules screen against the minimal Qt program.
# EPYURA_MARKED is epyura built with a mark on its first painted rules screen, after
# which it ends.
set -euo pipefail
exec bash "$(dirname "$0")/../minimal_qt/compare_startup.sh" epyura "$1" "$2" 1.05 --with-text
