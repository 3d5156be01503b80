#!/bin/sh
# A throw-away PostgreSQL server for the journal's tests, in a folder of its own,
# reached by a socket in that folder only (no TCP port).
#   test_server.sh start DIR   initialise (first time) and start
#   test_server.sh stop DIR    stop and remove DIR
#   test_server.sh restart-stop DIR / restart-start DIR   stop or start, keeping the data
# The server must not run as root: under root it runs as the user postgres (or nobody).
set -eu
action="$1"
dir="$2"
bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
if [ -z "$bin" ]; then
    echo "test_server.sh: PostgreSQL is not installed (Debian package postgresql)" >&2
    exit 1
fi

as_server() {
    if [ "$(id -u)" -eq 0 ]; then
        if id postgres >/dev/null 2>&1; then user=postgres; else user=nobody; fi
        runuser -u "$user" -- "$@"
    else
        "$@"
    fi
}

# The tests need no durability; JOURNAL_TEST_SERVER_DURABLE=1 keeps the server's defaults.
start() {
    fast="-c fsync=off -c synchronous_commit=off -c full_page_writes=off"
    if [ -n "${JOURNAL_TEST_SERVER_DURABLE:-}" ]; then fast=""; fi
    as_server "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
        -o "-c listen_addresses='' -k $dir -p 5432 $fast -c max_connections=100" \
        start >/dev/null
}

case "$action" in
    start)
        rm -rf "$dir"
        mkdir -p "$dir"
        if [ "$(id -u)" -eq 0 ]; then
            if id postgres >/dev/null 2>&1; then chown postgres "$dir"; else chown nobody "$dir"; fi
        fi
        as_server "$bin/initdb" -D "$dir/data" -U journal_admin --auth=trust \
            --encoding=UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 ||
            { cat "$dir/initdb.log" >&2; exit 1; }
        start
        ;;
    restart-start)
        start
        ;;
    restart-stop)
        as_server "$bin/pg_ctl" -D "$dir/data" -w -m fast stop >/dev/null
        ;;
    stop)
        if [ -f "$dir/data/postmaster.pid" ]; then
            as_server "$bin/pg_ctl" -D "$dir/data" -w -m immediate stop >/dev/null || true
        fi
        rm -rf "$dir"
        ;;
    *)
        echo "test_server.sh: start, stop, restart-stop or restart-start" >&2
        exit 2
        ;;
esac
