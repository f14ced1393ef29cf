#!/bin/bash
# The real window on a virtual display, with a real mouse and keyboard. Usage: window.sh BUILD_FOLDER
set -euo pipefail
build=$1
scratch=$(mktemp -d)
log=$scratch/log
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 FABLEWYN_LOG=1

fail() {
  echo "expected $1. The game's log:"
  cat "$log"
  exit 1
}

# await WHAT COMMAND...
await() {
  local deadline=$((SECONDS + 90))
  until "${@:2}"; do
    ((SECONDS < deadline)) || fail "$1"
    sleep 0.1
  done
}

await_log() { await "\"$1\"" grep -qF "$1" "$log"; }
find_window() { window=$(xdotool search --onlyvisible --name '^Fablewyn$'); }

start_game() {
  : >"$log"
  (cd / && exec "$build/fablewyn") 2>"$log" &
  game=$!
  await_log "[music] background_music_01.mp3"
  await "a window named Fablewyn" find_window
  xdotool windowfocus "$window"
}

Xvfb -displayfd 3 -screen 0 1280x800x24 -noreset 3>"$scratch/display" 2>"$log" &
await "a display" test -s "$scratch/display"
export DISPLAY=:$(<"$scratch/display")

start_game
eval "$(xdotool getwindowgeometry --shell "$window")"
((WIDTH * 4 == HEIGHT * 3 && HEIGHT <= 800 && HEIGHT > 600)) || fail "3:4 and a good fit, not $WIDTH x $HEIGHT"

# The play button stands at (486, 220) of 768 x 1024, and must be there in a window of any shape.
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1152 512
await_log "[scene] MainScreen"
sleep 1
xdotool key space key BackSpace mousemove --window "$window" 729 402 click 1
await_log "[scene] Level_Screen"
await "the unlocks on disk" grep -qs SubLevelUnlock_1,1 "$XDG_DATA_HOME/fablewyn/save.json"
kill "$game"
wait "$game" || fail "a clean end when asked to close"

start_game
await_log "[scene] MainScreen"
xdotool key Escape
await_log "[quit]"
wait "$game" || fail "a clean end after Escape"
