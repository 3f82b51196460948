#!/usr/bin/env bash
# Load on the real handhold-backend binary with wrk, over loopback, on a board of a million
# players. Usage (release build):
#   bench/backend/http_load.sh build/release /tmp/handhold-bench-1m.sqlite3
# A missing database is seeded first by bench_backend (about a minute); the seeded scores are on
# the day of seeding, so seed again on another day. Prints wrk's latency distribution for rank
# lookups, around-player pages and durable updates.
set -euo pipefail
build=${1:?path to the release build folder}
database=${2:?path to the seeded database}
server_binary="$build/backend/handhold-backend"
"$(dirname "$0")/seed_database.sh" "$build" "$database"
duration=${DURATION:-10s}
connections=${CONNECTIONS:-64}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; rm -rf "$work"' EXIT

"$server_binary" --listen 127.0.0.1:0 --db "$database" --threads 128 \
  --requests-per-minute 0 --updates-per-minute 0 --concurrent-per-account 0 --logins-per-minute 0 --address-requests-per-minute 0 --address-concurrent 0 --address-logins-per-minute 0 --log-level warn >"$work/out" 2>&1 &
server_pid=$!
for _ in $(seq 100); do
  grep -q 'listening on' "$work/out" && break
  sleep 0.2
done
port=$(grep -o 'listening on 127.0.0.1:[0-9]*' "$work/out" | cut -d: -f2)
url="http://127.0.0.1:$port"

ticket_of() {
  curl -sf -X POST "$url/v1/login" -H 'Content-Type: application/json' \
    -d "{\"titleId\":\"HH7C1\",\"customId\":\"bench-$1\",\"createAccount\":false}" |
    python3 -c 'import json, sys; print(json.load(sys.stdin)["sessionTicket"])'
}

for position in 0 500000 999999; do
  echo "== GetQuickLBDetails, player at position $position"
  TICKET=$(ticket_of "$position") wrk -t4 -c"$connections" -d"$duration" --latency \
    -s "$here/wrk_quick_details.lua" "$url/v1/function" | sed -n '/Latency Distribution/,/Requests\/sec/p'
done
echo "== around-player page of 7, player at position 999999"
TICKET=$(ticket_of 999999) wrk -t4 -c"$connections" -d"$duration" --latency \
  -s "$here/wrk_around_player.lua" "$url/v1/leaderboard/around-player" |
  sed -n '/Latency Distribution/,/Requests\/sec/p'
echo "== durable statistic updates, one player per connection, each beating its best"
# Fresh players each run (so every update is a new best), each starting just above its seeded
# value, spread over the board so every commit touches as many pages as players.
tickets=""
offset=$((RANDOM % 5000))
for i in $(seq 0 $((connections - 1))); do
  player=$((500000 + offset + i * 7000))
  tickets="$tickets $(ticket_of "$player"):$((-(1000 + player / 2)))"
done
TICKETS="$tickets" wrk -t"$connections" -c"$connections" -d"$duration" --latency \
  -s "$here/wrk_update.lua" "$url/v1/statistics/update" | sed -n '/Latency Distribution/,/Requests\/sec/p'
