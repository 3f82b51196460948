#!/usr/bin/env bash
# Seeds the million-player benchmark database if it is missing: bench_backend builds it on its
# first service benchmark (the index-only ones never touch it). Usage:
#   bench/backend/seed_database.sh BUILD_FOLDER DATABASE
set -euo pipefail
build=${1:?path to the release build folder}
database=${2:?path to the database to seed}
if [[ -s "$database" ]]; then
  exit 0
fi
echo "seeding $database (a million players) ..." >&2
HANDHOLD_BENCH_DB="$database" "$build/bench/backend/bench_backend" \
  --benchmark_filter='BM_ServiceQuickDetails/0$' --benchmark_min_time=0.01 >/dev/null
[[ -s "$database" ]] || { echo "seeding did not create $database" >&2; exit 1; }
