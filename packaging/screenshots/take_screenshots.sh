#!/bin/sh
# take_screenshots.sh OUT_DIR GRABBER WIDTHxHEIGHT NAME PROGRAM ACTIONS [NAME PROGRAM ACTIONS]...:
# starts each PROGRAM alone on a private X server of that size, waits for its first
# screen, plays ACTIONS (xdotool commands separated by ",", or "-" for none) and saves
# what it then shows as OUT_DIR/NAME.png. The programs run with a home folder of
# their own, so nothing of the builder's is read or written.
set -eu
out_dir=$1
grabber=$2
size=$3
shift 3
mkdir -p "$out_dir"
work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# -displayfd picks a free display number and writes it once the server is ready.
Xvfb -displayfd 3 -screen 0 "${size}x24" -br -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
tries=0
while [ ! -s "$work/display" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ]; then
    echo "take_screenshots: Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

while [ $# -ge 3 ]; do
  name=$1
  program=$2
  actions=$3
  shift 3
  echo "screenshot $name: $program"
  "$program" >"$work/$name.log" 2>&1 &
  program_pid=$!
  if ! "$grabber" "$work/first.png" 20; then
    echo "take_screenshots: $name showed nothing" >&2
    cat "$work/$name.log" >&2
    exit 1
  fi
  if [ "$actions" != - ]; then
    echo "$actions" | tr ',' '\n' | while read -r action; do
      # Word splitting makes the xdotool arguments; the actions are the build's own.
      # shellcheck disable=SC2086
      xdotool $action
      sleep 0.5
    done
  fi
  if ! "$grabber" "$out_dir/$name.png" 20; then
    echo "take_screenshots: $name did not settle" >&2
    cat "$work/$name.log" >&2
    exit 1
  fi
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=
done
if [ $# -ne 0 ]; then
  echo "take_screenshots: the screenshots come in threes: NAME PROGRAM ACTIONS" >&2
  exit 2
fi
