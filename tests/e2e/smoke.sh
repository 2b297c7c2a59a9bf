#!/usr/bin/env bash
# The real program in a real X server with a window manager: its window,
# a game started with START and the terrain scrolling, then closing it.
# Usage: smoke.sh <orvel binary> <folder with the tile sheet> <output folder>
set -euo pipefail

binary=$1
assets=$2
out=$3
mkdir -p "$out"
[ -n "${DISPLAY:-}" ] || { echo "no X display; run under xvfb-run" >&2; exit 1; }

openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true; [ -n "${game:-}" ] && kill $game 2>/dev/null || true' EXIT

(cd "$assets" && exec "$binary") &
game=$!

window=""
for _ in $(seq 50); do
  window=$(xdotool search --name '^Orvel ver1\.1$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "FAIL: no window 'Orvel ver1.1'" >&2; exit 1; }
sleep 1

geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "480x455" ] || { echo "FAIL: client area $geometry, want 480x455" >&2; exit 1; }
echo "window $window, client area $geometry"
import -window "$window" "$out/demonstration.png"

# A strip of the left terrain column, where no sprite or beam of a fresh game lies.
strip() { import -window "$window" -crop 16x400+0+0 +repage "$1"; }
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
import -window "$window" "$out/playing.png"
[ "$scrolled" -eq 3 ] || { echo "FAIL: the terrain does not scroll after START" >&2; exit 1; }

wmctrl -i -c "$window"
for _ in $(seq 25); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$game" 2>/dev/null; then
  echo "FAIL: still running after its window was closed" >&2
  exit 1
fi
wait "$game"
status=$?
game=""
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status" >&2; exit 1; }
echo "closed, exit status 0"
