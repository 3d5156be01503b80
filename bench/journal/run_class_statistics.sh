#!/usr/bin/env bash
# The class statistics on a journal of 100 000 runs and about 3 000 000 steps
# (100 groups of 30 students), on SQLite and on a PostgreSQL server started for
# the measurement in a temporary folder. Generating the journals takes a few
# minutes; the SQLite one is kept in the work folder for another run.
# Usage: run_class_statistics.sh BENCH GENERATOR SERVER_SCRIPT SETUP_SCRIPT SETUP_SQL [WORK]
set -euo pipefail
bench="$1" generate="$2" server_script="$3" setup_script="$4" setup_sql="$5"
work="${6:-/tmp/class-statistics-bench}"
runs=100000 steps=30 groups=100 students=30
mkdir -p "$work"
chmod 755 "$work"  # the server runs as its own user under root
server="$work/server"
trap 'sh "$server_script" stop "$server" >/dev/null 2>&1 || true' EXIT

if [ ! -s "$work/faculty.sqlite" ]; then
    "$generate" --database "$work/faculty.sqlite" --runs $runs --steps $steps \
        --groups $groups --students $students
fi
echo "== SQLite: $work/faculty.sqlite"
CLASS_BENCH_DATABASE="$work/faculty.sqlite" "$bench" --benchmark_min_time=2

rm -rf "$server"
sh "$server_script" start "$server"
PGHOST="$server" PGPORT=5432 PGUSER=journal_admin sh "$setup_script" --sql "$setup_sql" \
    --database faculty --student student --teacher teacher >/dev/null
"$generate" --server "host=$server port=5432 dbname=faculty user=journal_admin" --runs $runs \
    --steps $steps --groups $groups --students $students
echo "== PostgreSQL, as the teacher's role"
CLASS_BENCH_SERVER="host=$server port=5432 dbname=faculty user=teacher" "$bench" \
    --benchmark_min_time=2
