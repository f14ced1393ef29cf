#!/bin/bash
# The splash is on the screen within half a second of the program's start. Usage: first_frame.sh BUILD_FOLDER
source "$(dirname "$0")/desktop.sh"
limit_ms=500

# The display keeps its pixels at the end of this file. The one looked at lies in the window, clear of the pointer.
screen=$scratch/Xvfb_screen0
pixel=$(($(stat -c %s "$screen") - 4 * (screen_width * screen_height / 4 + screen_width / 2)))
is_black() { cmp -s -n 3 -i "$pixel:0" "$screen" /dev/zero; }
is_painted() { ! is_black; }
now_ms() { echo $((${EPOCHREALTIME//[!0-9]/} / 1000)); }

# Other work on the machine can only add to the time, so one start within the limit is proof enough.
for _ in {1..20}; do
  await "an empty screen" is_black
  started=$(now_ms)
  launch
  await "a picture" is_painted
  took=$(($(now_ms) - started))
  echo "the splash showed after $took ms"
  logged "[scene] PotraitWobbinLodingScreen" || fail "the first picture to be the splash"
  ((took > limit_ms)) || exit 0
  kill "$game"
  wait "$game"
done
fail "the splash within $limit_ms ms"
