# Sourced by the bench scripts: a temporary folder to work in and an Xvfb
# of its own, both gone when the script ends; DISPLAY names it and SDL's
# sound goes to its dummy driver.
cd "$(mktemp -d)"
trap 'kill "$xvfb" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$PWD"' EXIT
exec 3> display
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s display ] && break; sleep 0.1; done
export DISPLAY=":$(cat display)" SDL_AUDIODRIVER=dummy
