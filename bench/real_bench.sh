#!/usr/bin/env bash
# Runs the real-platform benchmarks: the delay and CPU figures with the
# window open on a private Xvfb, the beep sequences through SDL's disk
# audio driver. Usage: bench/real_bench.sh [build folder] (default build).
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
cd "$(mktemp -d)"
trap 'kill "$xvfb" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$PWD"' EXIT
exec 3> display
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s display ] && break; sleep 0.1; done
export DISPLAY=":$(cat display)" SDL_AUDIODRIVER=dummy
echo "== delay accuracy, window open on Xvfb $DISPLAY =="
"$build/real_delay"
echo "== delay accuracy, no window =="
env -u DISPLAY "$build/real_delay"
echo "== CPU, window open =="
"$build/real_idle_cpu" 10
echo "== key flood, window open =="
"$build/real_key_flood"
echo "== key flood into the game, in play and in the name entry =="
"$build/real_key_flood_game" 60 "$build/run"
echo "== beep sequences, disk audio, the device opened with the window =="
"$build/real_beeps" 2> >(grep -v CRITICAL >&2)
echo "== beep sequences, disk audio, no window: the first click opens the device =="
env -u DISPLAY "$build/real_beeps" 2> >(grep -v CRITICAL >&2)
echo "== what the picture costs on each drawing path, beside a bare SDL2 program (own Xvfb 1280x960) =="
"$build/real_picture_cost" 10 "$build/run"
