#!/usr/bin/env bash
# run_journal_view_start.sh VIEW_MARKED MINIMAL_QT GENERATOR [WORK]
# course-journal-view opened on a faculty's journal of 100 000 runs and about
# 3 000 000 steps, timed to its first painted rows, against the minimal Qt program.
# The journal is generated once into WORK (default /tmp/journal-view-bench) as
# faculty.sqlite and kept for the next run; a journal already there is used as it is.
set -euo pipefail
marked="$1" minimal="$2" generate="$3" work="${4:-/tmp/journal-view-bench}"
mkdir -p "$work"
if [ ! -s "$work/faculty.sqlite" ]; then
    "$generate" --database "$work/faculty.sqlite" --runs 100000 --steps 30 --groups 100 \
        --students 30
fi
export JOURNAL_VIEW_DATABASE="$work/faculty.sqlite"
export RUNS=${RUNS:-20} SCREENS=${SCREENS:-1024x768}
exec bash "$(dirname "$0")/../minimal_qt/compare_startup.sh" course-journal-view "$marked" \
    "$minimal" "" --with-text
