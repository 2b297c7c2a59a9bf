#!/usr/bin/env bash
# A recording made by driving the real windows through the forms layer
# (make_recording, both of its games) replays to the summary line the
# recorded run ended with.
# Usage: generated_recordings.sh <orvel binary> <make_recording> <folder with the tile sheet> <work folder>
set -euo pipefail

binary=$(realpath "$1")
make=$(realpath "$2")
assets=$3
work=$4
mkdir -p "$work"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

for game in game-over victory; do
  recorded=$("$make" "$game" "$work/$game.rec")
  replayed=$(cd "$assets" && "$binary" --replay "$work/$game.rec" --fast)
  echo "$game recorded: $recorded"
  echo "$game replayed: $replayed"
  [ "$recorded" = "$replayed" ] || { echo "FAIL: the replay of $game ends otherwise than its run" >&2; exit 1; }
done
