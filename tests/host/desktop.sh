# A virtual display and an empty data folder for the real program. A test sources this, with the build folder as $1.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
log=$scratch/log
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 FABLEWYN_LOG=1
screen_width=1280 screen_height=800

fail() {
  echo "expected $1. The game's log:"
  cat "$log"
  exit 1
}

# await WHAT COMMAND...
await() {
  local deadline=$((SECONDS + 120))
  until "${@:2}"; do
    ((SECONDS < deadline)) || fail "$1"
    sleep 0.01
  done
}

logged() { grep -qF "$1" "$log"; }
await_log() { await "\"$1\"" logged "$1"; }
find_window() { window=$(xdotool search --onlyvisible --name '^Fablewyn$'); }

launch() {
  : >"$log"
  (cd / && exec "$build/fablewyn") 2>"$log" &
  game=$!
}

start_game() {
  launch
  await_log "[music] background_music_01.mp3"
  await "a window named Fablewyn" find_window
  xdotool windowfocus "$window"
}

Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -br -fbdir "$scratch" -noreset \
  3>"$scratch/display" 2>"$log" &
await "a display" test -s "$scratch/display"
export DISPLAY=:$(<"$scratch/display")
