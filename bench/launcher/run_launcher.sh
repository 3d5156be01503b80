#!/usr/bin/env bash
# run_launcher.sh VELMORA_MARKED MINIMAL_QT VIEWER_FIRST_PAINT COURSE_PAGES
# The launcher's start-up to its first painted menu against the minimal Qt program,
# then the viewer's first open of a page, each in a fresh process: the tallest course
# page, and 737 x 7000 and 737 x 60,000 px pages, the latter also interlaced. Goal: first paint at most 20 ms at
# every height, peak memory of the 60,000 px page at most 80 MiB.
set -euo pipefail
velmora=$1 minimal=$2 viewer=$3 pages=$4
runs=${RUNS:-20}
if [ -z "${VIEWER_RUNS_ONLY:-}" ]; then
    bash "$(dirname "$0")/../minimal_qt/compare_startup.sh" velmora "$velmora" "$minimal" 1.05 --with-text
fi

# The viewer's runs need a display of their own when there is none.
if [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${VIEWER_RUNS_ONLY:-}" ]; then
    if command -v xvfb-run >/dev/null; then
        VIEWER_RUNS_ONLY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
            bash "$0" "$@"
    fi
    export QT_QPA_PLATFORM=offscreen
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "viewer, click on \"Теория...\" to the first painted page, fresh process, median of $runs:"
cases=("--height 7000" "--height 60000" "--interlaced-height 60000")
if [ -d "$pages" ]; then cases=("--tallest-in $pages" "${cases[@]}"); fi
for case in "${cases[@]}"; do
    : >"$work/runs"
    # shellcheck disable=SC2086
    for _ in $(seq "$runs"); do "$viewer" $case >>"$work/runs"; done
    height=$(awk '{ print $8 }' "$work/runs" | head -n1)
    paint=$(awk '{ print $2 }' "$work/runs" | median)
    decoded=$(awk '{ print $4 }' "$work/runs" | median)
    peak=$(awk '{ print $6 }' "$work/runs" | median)
    worst=$(awk '{ print $2 }' "$work/runs" | sort -n | tail -n1)
    case "${case%% *}" in
        --tallest-in) label="tallest course page" ;;
        --interlaced-height) label="interlaced page" ;;
        *) label="banded page" ;;
    esac
    printf '  737 x %-6s %-20s first paint %7.2f ms (worst %7.2f), all decoded %7.2f ms, peak %6.1f MiB\n' \
        "$height" "$label" "$paint" "$worst" "$decoded" "$(awk -v k="$peak" 'BEGIN { print k / 1024 }')"
done
