#!/usr/bin/env bash
# The real --replay's wall time at each speed: a recording replayed in a
# window on a private Xvfb, with + pressed (by xdotool) as many times as
# the speed needs as soon as the window shows, the time taken from the
# program's start to its end. The tests count the waits on the scripted
# clock (ReplayPace in unit_replay); this is what a player sees.
#
#   bench/replay_speed.sh [BUILD] [RECORDING]   (build, tests/recordings/solo_crashes.rec)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
recording=$(realpath "${2:-$root/tests/recordings/solo_crashes.rec}")
bench_folder=$(cd "$(dirname "$0")" && pwd)
source "$bench_folder/private_xvfb.sh"
cp "$build/run/SPRITES.DAT" "$build/run/LEVELS.DAT" .
echo "$(basename "$recording"), replayed in a window on Xvfb $DISPLAY"
for presses in 0 1 2 3 4; do
  start=$(date +%s%N)
  "$build/glimbos" --window --replay "$recording" >/dev/null 2>&1 &
  game=$!
  window=""
  for _ in $(seq 200); do
    window=$(xdotool search --pid "$game" --name GLIMBOS 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.02
  done
  for _ in $(seq "$presses"); do xdotool key --window "$window" plus; done
  wait "$game" || echo "exit code $? at $presses presses"
  ms=$((($(date +%s%N) - start) / 1000000))
  title=$(case $presses in 0) echo 1x ;; 1) echo 2x ;; 2) echo 4x ;; 3) echo 8x ;; *) echo "as fast as it goes" ;; esac)
  [ "$presses" -eq 0 ] && once=$ms
  echo "$title: $ms ms ($(awk -v a="$once" -v b="$ms" 'BEGIN { printf "%.2f", a / b }') times as fast as 1x)"
done
