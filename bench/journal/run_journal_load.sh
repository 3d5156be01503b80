#!/usr/bin/env bash
# Sustained records per second of a lab's load: 30 writer processes, each 100
# runs of 30 steps (96 000 records), against one PostgreSQL server started for
# the measurement in a temporary folder. Run twice: with the server's fsync off
# (as the tests run it) and with its durable defaults.
# Usage: run_journal_load.sh WRITER SERVER_SCRIPT SETUP_SCRIPT SETUP_SQL
set -euo pipefail
writer="$1" server_script="$2" setup_script="$3" setup_sql="$4"
writers=30 runs=100 steps=30
work="$(mktemp -d /tmp/journal-load-XXXXXX)"
chmod 755 "$work"  # the server runs as its own user under root
server="$work/server"
trap 'sh "$server_script" stop "$server" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

measure() { # label
    sh "$server_script" start "$server"
    PGHOST="$server" PGPORT=5432 PGUSER=journal_admin sh "$setup_script" --sql "$setup_sql" \
        --database load --student student >/dev/null
    local start end
    start=$(date +%s.%N)
    for w in $(seq 1 $writers); do
        MECHANICS_COURSE_JOURNAL_CONF=/dev/null \
        MECHANICS_COURSE_JOURNAL_SERVER="host=$server port=5432 dbname=load user=student" \
        MECHANICS_COURSE_JOURNAL_SPOOL="$work/spool-$w.sqlite" \
            "$writer" --runs $runs --steps $steps --prefix "w$w" --wait-forwarded 600 >/dev/null &
    done
    wait
    end=$(date +%s.%N)
    local count
    count=$(psql -X -At -h "$server" -p 5432 -U journal_admin -d load -c \
        "SELECT (SELECT count(*) FROM runs) + (SELECT count(*) FROM steps) + (SELECT count(*) FROM run_ends)")
    awk -v label="$1" -v n="$count" -v s="$start" -v e="$end" \
        'BEGIN { printf "%s: %d records in %.2f s: %.0f records/s\n", label, n, e - s, n / (e - s) }'
    sh "$server_script" stop "$server"
}

JOURNAL_TEST_SERVER_DURABLE= measure "30 writers, server fsync off"
JOURNAL_TEST_SERVER_DURABLE=1 measure "30 writers, server durable (fsync on)"
