#!/usr/bin/env bash
# handhold-backend beside Redis in one run, on the same million-player board, the same loopback
# and the same server cores: top-10 reads, around-player pages and durable writes at 64
# connections. Redis (Debian's redis-server, started here on a free loopback port and stopped at
# the end) keeps the board as a sorted set with an fsync per write (appendfsync always), the
# nearest thing to what the backend promises. Usage (release build):
#   bench/backend/redis_compare.sh build/release /tmp/handhold-bench-1m.sqlite3
# SERVER_CORES (default 0,1) run the servers, CLIENT_CORES (default 2-5) the load; DURATION
# (default 10s) and CONNECTIONS (default 64) shape each run. Both servers stay up and are measured
# in turn, ROUNDS times (default 3), and the medians are reported: a shared machine's disk and
# cores change speed from one minute to the next. Everything stops by itself.
set -euo pipefail
build=${1:?path to the release build folder}
database=${2:?path to the seeded database}
server_cores=${SERVER_CORES:-0,1}
client_cores=${CLIENT_CORES:-2-5}
duration=${DURATION:-10s}
connections=${CONNECTIONS:-64}
rounds=${ROUNDS:-3}
seconds=${duration%s}
here=$(cd "$(dirname "$0")" && pwd)
"$here/seed_database.sh" "$build" "$database"
work=$(mktemp -d)
server_pid=""
redis_pid=""
cleanup() {
  [[ -n "$server_pid" ]] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  [[ -n "$redis_pid" ]] && kill "$redis_pid" 2>/dev/null && wait "$redis_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }

# --- handhold-backend -------------------------------------------------------------------------
taskset -c "$server_cores" "$build/backend/handhold-backend" --listen 127.0.0.1:0 --db "$database" \
  --network-threads 2 --requests-per-minute 0 --updates-per-minute 0 \
  --concurrent-per-account 0 --logins-per-minute 0 --address-requests-per-minute 0 \
  --address-concurrent 0 --address-logins-per-minute 0 --log-level warn >"$work/out" 2>&1 &
server_pid=$!
for _ in $(seq 600); do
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
# "requests/s p99-ms" from wrk's report.
wrk_figures() {
  python3 -c '
import re, sys
text = sys.stdin.read()
rps = float(re.search(r"Requests/sec:\s*([\d.]+)", text).group(1))
value, unit = re.search(r"\s99%\s+([\d.]+)(us|ms|s)", text).groups()
print(rps, float(value) * {"us": 0.001, "ms": 1, "s": 1000}[unit])'
}
run_wrk() {  # lua-script path [threads]
  taskset -c "$client_cores" wrk -t"${3:-4}" -c"$connections" -d"$duration" --latency -s "$1" "$url$2" |
    tee -a "$work/wrk.log" | wrk_figures
}
top_ticket=$(ticket_of 0)
around_ticket=$(ticket_of 999999)
# A short run first, so the measured ones do not pay for the first touches of the board's pages.
TICKET=$top_ticket taskset -c "$client_cores" wrk -t4 -c"$connections" -d3s \
  -s "$here/wrk_top_page.lua" "$url/v1/leaderboard" >/dev/null
tickets=""
offset=$((RANDOM % 5000))
for i in $(seq 0 $((connections - 1))); do
  player=$((500000 + offset + i * 7000))
  tickets="$tickets $(ticket_of "$player"):$((-(1000 + player / 2)))"
done

# --- Redis --------------------------------------------------------------------------------------
redis_port=$(free_port)
taskset -c "$server_cores" redis-server --port "$redis_port" --bind 127.0.0.1 --dir "$work" \
  --save "" --appendonly yes --appendfsync always --protected-mode yes --logfile "$work/redis.log" &
redis_pid=$!
for _ in $(seq 100); do
  redis-cli -p "$redis_port" ping >/dev/null 2>&1 && break
  sleep 0.1
done
awk 'BEGIN { for (i = 0; i < 1000000; i++) printf "ZADD board %d p%d\n", -(1000 + int(i / 2)), i }' |
  redis-cli -p "$redis_port" --pipe >/dev/null
# "requests/s p99-ms" from redis-benchmark's CSV line.
run_redis() {
  taskset -c "$client_cores" redis-benchmark -p "$redis_port" -c "$connections" --threads 4 \
    -n $((seconds * 40000)) -r 1000000 --csv "$@" |
    python3 -c '
import csv, sys
rows = list(csv.reader(sys.stdin))
row = rows[-1]
print(float(row[1]), float(row[6]))'
}
around_script="local r = redis.call('ZREVRANK', KEYS[1], ARGV[1]) local s = math.max(r - 3, 0) \
return redis.call('ZREVRANGE', KEYS[1], s, s + 6, 'WITHSCORES')"

# --- the rounds: each kind of request on one server, then at once on the other -----------------
for _ in $(seq "$rounds"); do
  echo "$(TICKET=$top_ticket run_wrk "$here/wrk_top_page.lua" /v1/leaderboard)" >>"$work/ours_top"
  run_redis ZREVRANGE board 0 9 WITHSCORES >>"$work/redis_top"
  echo "$(TICKET=$around_ticket run_wrk "$here/wrk_around_player.lua" \
    /v1/leaderboard/around-player)" >>"$work/ours_around"
  run_redis EVAL "$around_script" 1 board p999999 >>"$work/redis_around"
  echo "$(TICKETS="$tickets" run_wrk "$here/wrk_update.lua" /v1/statistics/update \
    "$connections")" >>"$work/ours_write"
  run_redis ZINCRBY board 1 p__rand_int__ >>"$work/redis_write"
done
server_rss=$(ps -o rss= -p "$server_pid")

report() {  # name ours-file redis-file: medians of the rounds
  python3 -c '
import statistics, sys
def figures(path):
    rows = [line.split() for line in open(path) if line.strip()]
    return ([float(r[0]) for r in rows], [float(r[1]) for r in rows])
name = sys.argv[1]
ours, ours_p99 = figures(sys.argv[2])
theirs, theirs_p99 = figures(sys.argv[3])
ratios = " ".join(f"{a / b:.2f}" for a, b in zip(ours, theirs))
print(f"{name:<22} handhold {statistics.median(ours):>9.0f}/s p99 {statistics.median(ours_p99):6.2f} ms | "
      f"redis {statistics.median(theirs):>9.0f}/s p99 {statistics.median(theirs_p99):6.2f} ms | "
      f"ratio {statistics.median(ours) / statistics.median(theirs):.2f}x (rounds: {ratios})")' \
    "$1" "$work/$2" "$work/$3"
}
echo "== $connections connections, servers on cores $server_cores, load on $client_cores," \
  "$duration each, medians of $rounds rounds"
report "top-10 reads" ours_top redis_top
report "around-player (7)" ours_around redis_around
report "durable writes" ours_write redis_write
echo "handhold-backend resident memory after the runs: $((server_rss / 1024)) MiB"
