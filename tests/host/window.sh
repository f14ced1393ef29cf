#!/bin/bash
# The real window on a virtual display, with a real mouse and keyboard. Usage: window.sh BUILD_FOLDER
source "$(dirname "$0")/desktop.sh"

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
