#!/bin/bash
# Plays from the splash through the horse accident with a real pointer, closes the window, starts again and finds the
# next activity open. Usage: two_sittings.sh BUILD_FOLDER
#
# The game runs in real time at whatever pace the machine allows, so the test does as a child does: it tries each thing
# again and again until the game's log says that it worked.
source "$(dirname "$0")/desktop.sh"

# Gestures, in the game's units. The window is half that size and stands in the corner of the display.

# stroke X Y [X Y]...: lands on the first point, slides through the others and lifts.
stroke() {
  local x=$1 y=$2 part
  local events=(mousemove $((x / 2)) $((512 - y / 2)) mousedown 1 sleep 0.05)
  while shift 2 && (($#)); do
    for part in {1..8}; do
      events+=(mousemove $(((x + ($1 - x) * part / 8) / 2)) $((512 - (y + ($2 - y) * part / 8) / 2)) sleep 0.02)
    done
    x=$1 y=$2
  done
  # The rest at the end lets a tool that has missed fly back.
  xdotool "${events[@]}" mouseup 1 sleep 0.6
}
tap() { stroke "$1" "$2"; }
# The points of a scribble about X Y.
scribble() { for _ in {1..6}; do echo $(($1 - 20)) $(($2 - 10)) $(($1 + 20)) $(($2 + 10)); done; }

# keep_trying LINE GESTURE...: until LINE is in the log.
try() { logged "$1" || { "${@:2}" && logged "$1"; }; }
keep_trying() { await "\"$1\"" try "$@"; }

# The menus.

more_games_opened() { (($(grep -cF "[host] moreApps" "$log") >= $1)); }

# A press while the books slide in would choose whichever is passing, and the log does not say when they stop. But each
# answer to the more-games button takes a frame at least, and the slide is over in 120.
let_the_books_settle() {
  for press in {1..120}; do
    xdotool mousemove 192 237 mousedown 1 mouseup 1
    await "an answer to the more-games button" more_games_opened "$press"
  done
}

reach_the_map() {
  start_game
  xdotool windowmove "$window" 0 0 windowsize --sync "$window" 384 512
  await_log "[scene] MainScreen"
  keep_trying "[sound] magical_sound_5.mp3" tap 486 220
  await_log "[scene] Level_Screen"
  let_the_books_settle
  keep_trying "[scene] MainStorys" tap 191 200
  keep_trying "[scene] SubLevel_New" tap 692 30
}

# A touch stops the map's opening glide, so the cards are first pulled down to the top row.
tap_the_second_card() { stroke 368 480 368 40 && tap 518 346; }
tap_the_second_card_then_the_first() { tap_the_second_card && tap 218 346; }

close_the_window() {
  "$build/close_window" "$window"
  wait "$game" || fail "a clean end when the window is closed"
}

# The horse accident. A task that makes no sound of its own is tried together with the next.

pull_the_wheel_off() { tap 64 543 && stroke 428 323 706 321; }
bolt_the_wheel_on() { stroke 385 75 616 327 && stroke 585 75 616 327; }
brush_then_hose() { stroke 175 75 214 300 669 430 573 680 284 700 && stroke 385 75 580 120; }
weld() { stroke 585 75 $(scribble 572 243); }
hose_then_weld() { stroke 385 75 $(scribble 580 120) $(scribble 720 330) && tap 362 296 && weld; }
weld_then_open_the_flag() { weld && tap 382 885; }
sew() { stroke 384 66 281 394 404 246 453 331 514 259 570 290 631 281; }

play_the_horse_accident() {
  keep_trying "[sound] X_RAY_Tovey.mp3" stroke 175 75 560 220
  keep_trying "[sound] Kestro_spray.mp3" stroke 385 75 527 260
  keep_trying "[sound] splash_on_water.mp3" tap 585 75
  keep_trying "[sound] WoodenWheel.mp3" pull_the_wheel_off
  keep_trying "[sound] woodTyre.mp3" stroke 175 75 531 338
  keep_trying "[sound] wrench_Tovey.mp3" bolt_the_wheel_on
  keep_trying "[sound] BV_pipe_water.mp3" brush_then_hose
  keep_trying "[sound] welding_Tovey.mp3" hose_then_weld
  keep_trying "[sound] pop_up_open.mp3" weld_then_open_the_flag
  keep_trying "[store] SubLevelUnlock_1,2 1" sew
}

reach_the_map
keep_trying "[store] SubLevelPlay" tap_the_second_card_then_the_first
logged "[store] SubLevelPlay_1,1 1" || fail "only the first activity to be open"
await_log "[scene] Horse_Accident"
play_the_horse_accident
close_the_window

reach_the_map
keep_trying "[store] SubLevelPlay_1,2 1" tap_the_second_card
logged "[store] LevelPlay1 2" || fail "the first sitting's play to be remembered"
await_log "[scene] Foods"
close_the_window
