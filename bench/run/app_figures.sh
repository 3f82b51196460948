#!/usr/bin/env bash
# The run figures measured from outside, on the release executable:
#   - a headless re-simulation of the scripted touch climb (tests/e2e/climb_script.cpp, written
#     out by bench_run --write-climb-script): wall time and peak RSS, with and without --summary;
#   - start-up to the first frame that shows the scene, cold (empty data directory) and warm, in a
#     1080 x 1920 window under Xvfb, for the title and for a timed climb (the game reports it at
#     --log-level debug, with the time of each step);
#   - how steady the frames of a 30-second climb are in that window, on OpenGL and on SDL's
#     software renderer (the game reports it at exit at --log-level debug);
#   - the peak RSS of a five-minute windowed endless climb (the debug key up through every
#     environment, invulnerable), beside the same climb headless with --summary.
# Usage: bench/run/app_figures.sh [build/release]   (needs xvfb, installed by scripts/setup; the
# X display it starts is :77, or FIGURES_DISPLAY)
set -euo pipefail
build=${1:-build/release}
display=${FIGURES_DISPLAY:-:77}
game="$build/src/app/handhold"
work=$(mktemp -d)
trap 'kill "${xvfb:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT

"$build/bench/run/bench_run" --write-climb-script "$work/climb.txt"
{
  echo "1 key down Up"
  echo "3600 key up Up"
  for ((t = 2; t < 18000; t += 240)); do echo "$t key press F3"; done
} | sort -n > "$work/stall.txt"

day=(--now 2026-12-23T10:00:00Z)
echo "== headless touch climb (3390 ticks)"
for summary in "" "--summary $work/s.json"; do
  /usr/bin/time -f "%e s, peak RSS %M KB ${summary:+(with --summary)}" \
    "$game" --headless --scene GameScene --mode FixedHeight "${day[@]}" --data-dir "$work/h" \
    --input "$work/climb.txt" --ticks 3390 $summary 2>&1 | tail -n 1
done

Xvfb "$display" -screen 0 1200x2000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
echo "== start-up to the first frame, 1080 x 1920 window (the title, then a timed climb)"
for scene in MainMenuScene GameScene; do
  for run in cold warm warm warm; do
    [ "$run" = cold ] && rm -rf "$work/w"
    DISPLAY=$display "$game" --size 1080x1920 --scene "$scene" --mode FixedHeight --data-dir "$work/w" \
      --ticks 2 --log-level debug 2>&1 | grep -o "first frame was presented .*" |
      sed "s/^/$scene $run: /"
  done
done

echo "== frames of a climb, 1080 x 1920 window: OpenGL, then SDL's software renderer"
for driver in opengl software; do
  SDL_RENDER_DRIVER=$driver DISPLAY=$display "$game" --dev --size 1080x1920 --scene GameScene \
    --mode Infinite "${day[@]}" --data-dir "$work/f" --input "$work/stall.txt" --ticks 1800 \
    --log-level debug 2>&1 | grep -o "frames after the first: .*" | sed "s/^/$driver: /"
done

echo "== five-minute endless climb: peak RSS"
DISPLAY=$display /usr/bin/time -f "windowed: peak RSS %M KB" "$game" --dev --size 1080x1920 \
  --scene GameScene --mode Infinite "${day[@]}" --data-dir "$work/r" --input "$work/stall.txt" \
  --ticks 18000 2>&1 | tail -n 1
/usr/bin/time -f "headless with --summary: peak RSS %M KB" "$game" --dev --headless \
  --scene GameScene --mode Infinite "${day[@]}" --data-dir "$work/r" --input "$work/stall.txt" \
  --ticks 18000 --summary "$work/r.json" 2>&1 | tail -n 1
