#!/bin/bash
# The desktop program meets a broken machine with one clear message and no crash. Usage: bad_input.sh BUILD_FOLDER
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER FABLEWYN_LOG

# check STATUS MESSAGE COMMAND...: it ends with that status, having said that once.
check() {
  local wanted=$1 message=$2 status=0
  "${@:3}" 2>"$scratch/said" || status=$?
  if [[ $status != "$wanted" || $(grep -c "^Fablewyn: $message" "$scratch/said") != 1 ]]; then
    echo "expected status $wanted and \"$message\" once, but got status $status and:"
    cat "$scratch/said"
    exit 1
  fi
}

# Plays unseen for a moment, and is then asked to end.
play() { SDL_VIDEODRIVER=offscreen timeout --preserve-status --kill-after 60 4 "$@"; }

check 1 "there is no display" timeout 60 "$build/fablewyn"

cp "$build/fablewyn" "$scratch"
check 1 "the pictures and sounds are not in $scratch/assets" play "$scratch/fablewyn"

SDL_AUDIODRIVER=alsa AUDIODEV=unplugged check 0 "no sound device" play "$build/fablewyn"
if grep "^ALSA lib" "$scratch/said"; then exit 1; fi

mkdir -p "$XDG_DATA_HOME/fablewyn"
echo '{"SubLevelUnlock_1,2": 1, "Sub' >"$XDG_DATA_HOME/fablewyn/save.json"
check 0 "cannot read the saved game" play "$build/fablewyn"
grep -q SubLevelUnlock_1,2 "$XDG_DATA_HOME/fablewyn/save.json.unreadable-1"

# Every asset cut short.
mkdir "$scratch/assets"
for asset in "$build"/assets/*; do head -c 40 "$asset" >"$scratch/assets/${asset##*/}"; done
check 0 'cannot load "background_music_01.mp3"' play "$scratch/fablewyn"
