#!/usr/bin/env bash
# The real program's --check on every recording here and in each
# release's folder (exit 0), and on files that are no recording it can
# play (exit 2, one line, every file in the folder as it was).
#   check_real.sh GLIMBOS RUN_DIR
set -uo pipefail
glimbos=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$2/SPRITES.DAT" "$2/LEVELS.DAT" "$work/"
printf '170' >"$work/SPEED.DAT"
cd "$work" || exit 1
failed=0
# The current version's, and those every later version keeps checking
# (1.18/ and each later release's folder).
# Each with the verdict line the recording's own end line makes, so that
# every build that runs this gives the same verdict.
for recording in "$here"/*.rec "$here"/*/*.rec; do
  said=$("$glimbos" --check "$recording")
  code=$?
  want="$recording: as recorded ($(sed -n 's/^end \([0-9]*\) \([0-9]*\) exit .*/\1 calls, \2 checkpoints/p' "$recording"))"
  if [ $code -ne 0 ] || [ "$said" != "$want" ]; then
    echo "FAIL: $recording gave exit code $code and: $said"
    failed=1
  fi
done
one=$(ls "$here"/*.rec | head -1)
mkdir bad
: >bad/empty
head -c 2000 "$one" >bad/cut
sed 's/^version .*/version 0.99/' "$one" >bad/version
sed 's/^sprites ................/sprites 0000000000000000/' "$one" >bad/sprites
sed '0,/^key /s/^key \([0-9]*\) .*/key \1 999/' "$one" >bad/edited
sed 's/^GLIMBOS RECORDING 1$/GLIMBOS RECORDING 2/' "$one" >bad/format
head -c 17000000 /dev/zero >bad/huge
mkfifo bad/fifo
before=$(ls -lA; md5sum SPEED.DAT SPRITES.DAT LEVELS.DAT)
for bad in bad/empty bad/cut bad/version bad/format bad/sprites bad/edited bad/huge bad/fifo bad; do
  said=$(timeout 10 "$glimbos" --check "$bad" 2>&1 >/dev/null)
  code=$?
  if [ $code -ne 2 ] || [ "$(printf '%s\n' "$said" | wc -l)" -ne 1 ]; then
    echo "FAIL: $bad gave exit code $code and: $said"
    failed=1
  fi
done
[ "$before" = "$(ls -lA; md5sum SPEED.DAT SPRITES.DAT LEVELS.DAT)" ] || { echo "FAIL: a bad recording touched a file"; failed=1; }
[ $failed -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $failed
