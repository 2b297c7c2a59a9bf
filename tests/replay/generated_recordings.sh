#!/usr/bin/env bash
# A recording made by driving the real windows through the forms layer
# (make_recording, each of its runs) replays to the summary line the
# recorded run ended with. The runs that end with the program still going
# (the title screen, the demonstration) replay with --hold: the program
# says it holds at the recording's end, goes on holding, and, told to end
# as the game window's close box tells it, ends on the recorded line, no
# tick later.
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
fail() { echo "FAIL: $*" >&2; exit 1; }

for game in game-over victory; do
  recorded=$("$make" "$game" "$work/$game.rec")
  replayed=$(cd "$assets" && "$binary" --replay "$work/$game.rec" --fast)
  echo "$game recorded: $recorded"
  echo "$game replayed: $replayed"
  [ "$recorded" = "$replayed" ] || fail "the replay of $game ends otherwise than its run"
done

for scene in title demonstration; do
  recorded=$("$make" "$scene" "$work/$scene.rec")
  (cd "$assets" && exec "$binary" --replay "$work/$scene.rec" --fast --hold) >"$work/$scene.out" 2>"$work/$scene.err" &
  pid=$!
  for _ in $(seq 150); do
    grep -q 'holds at its end' "$work/$scene.err" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  said=$(cat "$work/$scene.err")
  # Held, the windows see no real tick for a while.
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || fail "the held replay of $scene ended by itself: $said"
  kill -TERM "$pid"
  status=0
  wait "$pid" || status=$?
  replayed=$(cat "$work/$scene.out")
  records=$(echo "$said" | sed -n 's/^orvel: the replay holds at its end (\([0-9]*\) records); close the game window to end$/\1/p')
  echo "$scene recorded: $recorded"
  echo "$scene replayed: $replayed (held at record $records)"
  [ "$said" = "orvel: the replay holds at its end ($records records); close the game window to end" ] && [ -n "$records" ] ||
    fail "the held replay of $scene said: $said"
  [ "$status" -eq 143 ] || fail "the held replay of $scene, told to end by SIGTERM, ended with status $status"
  [ "$recorded" = "$replayed" ] || fail "the held replay of $scene ends otherwise than its run"
done
