#!/usr/bin/env bash
# Runs the real-platform benchmarks: the delay and CPU figures with the
# window open on a private Xvfb, the beep sequences through SDL's disk
# audio driver. Usage: bench/real_bench.sh [build folder] (default build).
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
bench_folder=$(cd "$(dirname "$0")" && pwd)
source "$bench_folder/private_xvfb.sh"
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
