#!/usr/bin/env bash
# Builds both Debian packages, checks them (contents, menu entry, AppStream data,
# lintian), installs them on this machine, starts the installed launcher on a
# private X server and from it each topic's program, and the teacher's tool from the
# PATH, then removes them and checks that nothing of theirs is left in /usr. Needs root
# (or sudo): it installs into the system, so it refuses to run where the packages are
# installed already (on CI, where CI=true, it removes them first).
set -euo pipefail
cd "$(dirname "$0")/.."

student=mechanics-course
teacher=mechanics-course-teacher
tree=/usr/lib/$student
step() { echo "== package test: $*"; }
fail() {
  echo "package test FAILED: $*" >&2
  exit 1
}

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
for package in "$student" "$teacher"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  if [ -n "$status" ] && [ "$status" != not-installed ]; then
    # On CI's own machine it can only be left from an interrupted run.
    if [ "${CI:-}" = true ]; then
      echo "package test: removing $package, left from an earlier run"
      DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get purge -y -qq "$package"
    else
      fail "$package is installed on this machine already; remove it first (apt-get purge $package)"
    fi
  fi
done

bash scripts/package.sh
# scripts/package.sh installed the checks' tools too (xdotool, lintian, the validators).
build="build-package"
student_deb=$(ls "$build"/packages/${student}_*.deb)
teacher_deb=$(ls "$build"/packages/${teacher}_*.deb)

step "the student package holds no teacher's tool"
teacher_tools=$(dpkg-deb -c "$teacher_deb" | awk '{print $6}' | grep '^\./usr/bin/.' | xargs -n1 basename)
[ -n "$teacher_tools" ] || fail "the teacher package holds no tool"
echo "$teacher_tools" | grep -qx tensiq_key || fail "the teacher package lacks tensiq_key"
student_files=$(dpkg-deb -c "$student_deb" | awk '{print $6}')
for tool in $teacher_tools; do
  if echo "$student_files" | grep -q "/${tool}\(\.1\.gz\)\?$"; then
    fail "the student package holds $tool"
  fi
done

work=$(mktemp -d)
xvfb_pid=
velmora_pid=
installed=no
cleanup() {
  if [ -n "$velmora_pid" ]; then kill "$velmora_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  if [ "$installed" = yes ]; then
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get purge -y -qq "$student" "$teacher" >/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

step "a plain cmake --install leaves the teachers' tools out too"
cmake --install "$build" --prefix "$work/plain" >/dev/null
for tool in $teacher_tools; do
  if [ -n "$(find "$work/plain" -name "$tool" -o -name "$tool.1.gz")" ]; then
    fail "cmake --install puts $tool into the tree"
  fi
done

step "every file of the suite tree is packed"
(cd "$work/plain" && find . ! -type d | sed 's|^\./||' | sort) >"$work/plain-files"
dpkg-deb -c "$student_deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\./usr/||' | sort \
  >"$work/packed-files"
unpacked=$(comm -23 "$work/plain-files" "$work/packed-files")
[ -z "$unpacked" ] || fail "installed without the component suite, so in no package: $unpacked"

step "menu entry, AppStream data and screenshots, as packed"
dpkg-deb -x "$student_deb" "$work/student"
desktop_files=("$work"/student/usr/share/applications/*.desktop)
metainfo_files=("$work"/student/usr/share/metainfo/*.metainfo.xml)
if [ ${#desktop_files[@]} -ne 1 ] || [ ! -f "${desktop_files[0]}" ]; then fail "no single menu entry"; fi
if [ ${#metainfo_files[@]} -ne 1 ] || [ ! -f "${metainfo_files[0]}" ]; then fail "no single AppStream file"; fi
# Its hints count too: one of them is that an entry with two main categories may show twice.
validation=$(desktop-file-validate "${desktop_files[0]}" 2>&1) || fail "the menu entry is not valid: $validation"
[ -z "$validation" ] || fail "the menu entry draws remarks: $validation"
appstreamcli validate --no-net "${metainfo_files[0]}"
grep -o '[^/]*\.png</image>' "${metainfo_files[0]}" | sed 's|</image>||' | while read -r shot; do
  [ -s "$build/packaging/screenshots/$shot" ] || fail "screenshot $shot was not made"
done
# The teachers' window has a menu entry of its own, held to the same checks.
dpkg-deb -x "$teacher_deb" "$work/teacher"
teacher_desktop_files=("$work"/teacher/usr/share/applications/*.desktop)
if [ ${#teacher_desktop_files[@]} -ne 1 ] || [ ! -f "${teacher_desktop_files[0]}" ]; then
  fail "no single menu entry for the teachers' window"
fi
validation=$(desktop-file-validate "${teacher_desktop_files[0]}" 2>&1) ||
  fail "the teachers' menu entry is not valid: $validation"
[ -z "$validation" ] || fail "the teachers' menu entry draws remarks: $validation"

step "lintian"
lintian --fail-on error,warning "$student_deb" "$teacher_deb"

step "installing both packages"
installed=yes
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
  "./$student_deb" "./$teacher_deb"
dpkg -L "$student" "$teacher" | grep '^/' | sort -u >"$work/package-paths"

step "the teacher's tool runs from the PATH"
[ "$(command -v tensiq_key)" = /usr/bin/tensiq_key ] || fail "tensiq_key is not /usr/bin/tensiq_key"
tensiq_key --help >"$work/help.txt" || fail "tensiq_key --help failed"
grep -q "^Usage: tensiq_key " "$work/help.txt" || fail "tensiq_key --help printed no usage"
tensiq_key КАРАНДАШ | grep -q "free-end elongation" || fail "tensiq_key printed no answer key"
for tool in $teacher_tools; do
  [ -s "/usr/share/man/man1/$tool.1.gz" ] || fail "$tool has no manual page"
done

step "the installed launcher shows its window and starts every topic's program from its tree"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
DISPLAY=":$(cat "$work/display")"
export DISPLAY
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
# The design at its own size, so that the clicks below can be computed from it.
HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb MECHANICS_COURSE_SCALE=1 \
  /usr/bin/velmora >"$work/velmora.log" 2>&1 &
velmora_pid=$!
# Window tools find the launcher by its title (WM_NAME).
title="Сопротивление материалов"
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" 2>/dev/null | head -1) ||
  true
[ -n "$window" ] || { cat "$work/velmora.log"; fail "no window titled \"$title\""; }
[ "$(xdotool getwindowpid "$window" 2>/dev/null)" = "$velmora_pid" ] ||
  fail "the window titled \"$title\" is not velmora's"
echo "velmora window $window"

# The process whose program file is $1, once it runs (up to 10 s).
running_from() {
  for _ in $(seq 100); do
    for proc in /proc/[0-9]*; do
      if [ "$(readlink "$proc/exe" 2>/dev/null)" = "$1" ]; then
        echo "${proc#/proc/}"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

# The menu's frame (675 x 497 px) is centred on the 1280 x 800 screen. The topic labels
# lie in its "Список заданий" frame, one below the other (their middles below); "Начать"
# is the first button on its right.
frame_left=$(((1280 - 675) / 2))
frame_top=$(((800 - 497) / 2))
sleep 1 # the window is mapped; let it lay out its controls before the clicks
# topic number, the label's middle below the frame's top, the program started
topics="1 47 Prog/tq/tensiq
2 95 Prog/ellipsa
3 141 Prog/inermo
4 176 Prog/epyura
5 210 Prog/progib
6 244 Prog/buckra"
while read -r topic label_y program; do
  # Every topic has its program in the package: the suite's own for topics 2, 4 and 5.
  [ -x "$tree/$program" ] || fail "topic $topic: the package holds no $tree/$program"
  xdotool mousemove $((frame_left + 100)) $((frame_top + label_y)) click 1
  sleep 0.3
  xdotool mousemove $((frame_left + 616)) $((frame_top + 48)) click 1
  # The launcher found its tree through /usr/bin/velmora when the exercise runs from it.
  exercise_pid=$(running_from "$tree/$program") ||
    { cat "$work/velmora.log"; fail "topic $topic: velmora did not start $tree/$program"; }
  echo "topic $topic: $program started from $tree (pid $exercise_pid)"
  kill "$exercise_pid" 2>/dev/null || true
  # Its window goes with it, and the menu is the top window again for the next click.
  for _ in $(seq 100); do
    [ -e "/proc/$exercise_pid" ] || break
    sleep 0.1
  done
  sleep 0.3
done <<<"$topics"
kill "$velmora_pid" 2>/dev/null || true
wait "$velmora_pid" 2>/dev/null || true
velmora_pid=

step "removing both packages"
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get purge -y -qq "$student" "$teacher"
installed=no
left=()
while read -r path; do
  if [ -e "$path" ] || [ -L "$path" ]; then
    # A folder that other packages share may stay; anything else must be gone.
    if [ -d "$path" ] && [ ! -L "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; then
      continue
    fi
    left+=("$path")
  fi
done <"$work/package-paths"
[ ${#left[@]} -eq 0 ] || fail "left in /usr after removal: ${left[*]}"
[ ! -e "$tree" ] || fail "$tree is left after removal"
step "passed"
