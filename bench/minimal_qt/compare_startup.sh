#!/usr/bin/env bash
# compare_startup.sh NAME MARKED_PROGRAM MINIMAL_QT [TARGET_RATIO] [FLOOR_OPTION]
# Starts both programs RUNS times each (default 40, after two warm-up starts each), in
# pairs whose order alternates, so that neither always follows the other; times each
# start to its first picture drawn on the screen and reports the medians, the ratio
# (the median of the pairs' ratios: a pair runs within a tenth of a second, so a change
# of the machine's load touches both of its starts alike), the middle half of the pairs'
# ratios, whether the ratio meets TARGET_RATIO, and the peak memory. MARKED_PROGRAM is a
# program built with the first-paint mark, which ends after its first paint.
# FLOOR_OPTION --with-text makes the minimal program draw a label and a button, the
# floor of a program with font text; without it the floor is the bare window. Without
# a display it starts its own Xvfb for each screen size of SCREENS (default "1280x1024
# 1920x1080"); without Xvfb it falls back to Qt's offscreen platform, where the minimal
# program never starts the font system and the ratio says little.
set -euo pipefail
name=$1 marked=$2 minimal=$3 target=${4:-} floor=${5:-}
runs=${RUNS:-40}

if [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${SCREEN:-}" ] &&
    command -v Xvfb >/dev/null; then
    for size in ${SCREENS:-1280x1024 1920x1080}; do
        SCREEN=$size bash "$0" "$@"
    done
    exit 0
fi

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}

if [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    if command -v Xvfb >/dev/null; then
        # Xvfb picks a free display itself and writes its number to the given descriptor.
        Xvfb -displayfd 3 -screen 0 "${SCREEN:-1280x1024}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
        xvfb_pid=$!
        for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
        export DISPLAY=":$(cat "$work/display")"
    else
        echo "no display and no Xvfb: using the offscreen platform" >&2
        export QT_QPA_PLATFORM=offscreen
    fi
fi

# One start: prints "<ms to first paint> <peak kB> <main thread's CPU ms> <all threads' CPU ms>
# <times the main thread waited>".
start_once() {
    local before line
    before=$(date +%s%N)
    line=$("$@" 2>&1 >/dev/null | grep '^first-paint' | head -n1 || true)
    if [ -z "$line" ]; then echo "no first paint from $1" >&2; exit 1; fi
    awk -v before="$before" '{ printf "%.2f %d %.2f %.2f %d\n", ($2 - before) / 1e6, $4, $6 / 1e3,
                                      $8 / 1e3, $10 }' <<<"$line"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

floor_args=(--exit-on-first-paint)
if [ -n "$floor" ]; then floor_args+=("$floor"); fi
for _ in 1 2; do start_once "$minimal" "${floor_args[@]}" >/dev/null; start_once "$marked" >/dev/null; done
for round in $(seq "$runs"); do
    if ((round % 2)); then
        start_once "$minimal" "${floor_args[@]}" >>"$work/minimal"
        start_once "$marked" >>"$work/marked"
    else
        start_once "$marked" >>"$work/marked"
        start_once "$minimal" "${floor_args[@]}" >>"$work/minimal"
    fi
done

p_kb=$(cut -d' ' -f2 "$work/marked" | median)
m_kb=$(cut -d' ' -f2 "$work/minimal" | median)
echo "start-up to first paint, median of $runs (platform ${QT_QPA_PLATFORM:-xcb on display $DISPLAY}${SCREEN:+, screen $SCREEN}):"
# Where the time goes: the main thread's own work, how often it waited, and the CPU time
# of all threads, which competes for the processors on a loaded machine.
report() {
    printf '  %-24s %8.2f ms  peak %7.1f MiB  main thread %6.2f ms on CPU, %3.0f waits; all threads %6.2f ms\n' \
        "$1" "$(cut -d' ' -f1 "$2" | median)" "$(cut -d' ' -f2 "$2" | median | awk '{ print $1 / 1024 }')" \
        "$(cut -d' ' -f3 "$2" | median)" "$(cut -d' ' -f5 "$2" | median)" "$(cut -d' ' -f4 "$2" | median)"
}
report "$name" "$work/marked"
report "minimal_qt${floor:+ $floor}" "$work/minimal"
paste -d' ' "$work/marked" "$work/minimal" | awk '{ print $1 / $6 }' | sort -n >"$work/ratios"
ratio=$(median <"$work/ratios")
low=$(awk -v n="$runs" 'NR == int((n + 3) / 4)' "$work/ratios")
high=$(awk -v n="$runs" 'NR == int((3 * n + 3) / 4)' "$work/ratios")
awk -v r="$ratio" -v lo="$low" -v hi="$high" -v pk="$p_kb" -v mk="$m_kb" -v target="$target" \
    'BEGIN { r = sprintf("%.2f", r) + 0  # the goal is judged on the figure printed
             verdict = target == "" ? "" : (r <= target ? ": meets the goal of at most " target \
                                                        : ": above the goal of at most " target)
             printf "  %-24s %8.2f%s (middle half of the pairs %.2f-%.2f), memory ratio %.2f\n",
                    "ratio", r, verdict, lo, hi, pk / mk }'
