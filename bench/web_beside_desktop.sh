#!/usr/bin/env bash
# The page's cost beside the desktop game's, one after the other on this
# machine, each with the load average it ran under: real_picture_cost (the
# desktop game's whole process, every thread, on an Xvfb of its own: the
# title menu, the table screen, play at speed 170 steered round a square)
# and web_page.js (the same screens in the page, its main thread, in
# headless Chromium).
#
#   bench/web_beside_desktop.sh [DESKTOP BUILD] [SITE] [ROUNDS]
#
# The desktop build (default build) holds real_picture_cost and run/; the
# site (default build-web/game/site) is scripts/web --build-only's.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
site=$(cd "${2:-build-web/game/site}" && pwd)
rounds=${3:-3}
bench=$(cd "$(dirname "$0")" && pwd)
echo "== the desktop game, load average $(cut -d' ' -f1-3 /proc/loadavg) =="
(cd "$build" && ./real_picture_cost 10 run)
echo "== the page, load average $(cut -d' ' -f1-3 /proc/loadavg) =="
node "$bench/web_page.js" "$site" 5 "$rounds"
