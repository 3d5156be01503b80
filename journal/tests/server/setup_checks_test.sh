#!/bin/sh
# course-journal-setup refuses what it cannot do with a message that says why:
# a missing value of an option, and psql not installed.
set -u
setup="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

expect() { # description expected-status expected-text command...
    what="$1" status="$2" text="$3"
    shift 3
    out="$("$@" 2>&1)"
    got=$?
    if [ "$got" -ne "$status" ] || ! printf '%s' "$out" | grep -qF -- "$text"; then
        echo "FAILED: $what: status $got, said: $out"
        failures=$((failures + 1))
    else
        echo "ok: $what"
    fi
}

expect "--student without a name" 2 "после --student нужно имя" sh "$setup" --student
expect "--student followed by an option" 2 "после --student нужно имя" \
    sh "$setup" --student --teacher t
expect "a name with a quote" 2 "только латинские буквы" sh "$setup" --student "x'y"

# A PATH with the shell's own tools but no psql.
mkdir "$work/bin"
for tool in sh dirname grep cat; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
echo "SELECT 1;" >"$work/setup.sql"
expect "psql missing" 1 "установите пакет postgresql-client" \
    env PATH="$work/bin" sh "$setup" --sql "$work/setup.sql"

[ "$failures" -eq 0 ]
