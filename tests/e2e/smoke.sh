#!/usr/bin/env bash
# The real program in a real X server with a window manager: the title
# screen over the game window, "GAME", a game started with START and the
# terrain scrolling, a volley of laser shots (hits beep), then closing the
# game window. The program writes nothing on stderr all the while.
# Usage: smoke.sh <orvel binary> <folder with the tile sheet> <output folder>
set -euo pipefail

source "$(dirname "$0")/x11_session.sh"
begin_session "$@"

(cd "$assets" && exec "$binary" 2>"$out/stderr.txt") &
game=$!


# The game window and the title screen over it, both captioned "Orvel ver1.1".
wait_for_windows 2 || { echo "FAIL: no game window with the title screen over it" >&2; exit 1; }
sleep 1
title=$(active_window)
geometry=$(xdotool getwindowgeometry "$title" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "480x455" ] || { echo "FAIL: title screen client area $geometry, want 480x455" >&2; exit 1; }
shot "$title" "$out/title.png"

xdotool mousemove --window "$title" 40 440 click 1  # GAME
wait_for_windows 1 25 || true
window=$(visible_windows)
[ "$(echo "$window" | wc -l)" -eq 1 ] || { echo "FAIL: the title screen did not close on GAME" >&2; exit 1; }
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "480x455" ] || { echo "FAIL: client area $geometry, want 480x455" >&2; exit 1; }
echo "game window $window, client area $geometry"
shot "$window" "$out/demonstration.png"

# A strip of the left terrain column, where no sprite or beam of a fresh game lies.
strip() { shot "$window" -crop 16x400+0+0 +repage "$1"; }
changed() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

xdotool mousemove --window "$window" 44 440 click 1  # START
sleep 0.5
scrolled=0
for i in 1 2 3; do
  strip "$out/strip_a.png"
  sleep 0.4
  strip "$out/strip_b.png"
  pixels=$(changed "$out/strip_a.png" "$out/strip_b.png")
  echo "terrain strip: $pixels pixels changed"
  [ "${pixels%%.*}" -gt 200 ] && scrolled=$((scrolled + 1))
done
shot "$window" "$out/playing.png"
[ "$scrolled" -eq 3 ] || { echo "FAIL: the terrain does not scroll after START" >&2; exit 1; }

# Shots across the playfield as the squadron comes down: some hit, and each
# hit beeps (silently here, with no sound server).
for _ in 1 2 3; do
  for x in $(seq 30 20 450); do
    xdotool mousemove --window "$window" "$x" 380 click 1
    sleep 0.05
  done
done

wmctrl -i -c "$window"
if ! game_ended; then
  echo "FAIL: still running after its window was closed" >&2
  exit 1
fi
if [ -s "$out/stderr.txt" ]; then
  echo "FAIL: the program wrote on stderr:" >&2
  cat "$out/stderr.txt" >&2
  exit 1
fi
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status" >&2; exit 1; }
echo "closed, exit status 0, nothing on stderr"
