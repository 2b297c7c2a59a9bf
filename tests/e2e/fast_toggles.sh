#!/usr/bin/env bash
# Bursts of F11 as fast as keys go, in an X server of 2400 x 1800 with a
# window manager, a game in play: after each burst of 20 (an even number)
# the game window is back at 480 x 455 where it was, all of it on the
# screen, and shows the playfield over its bottom bar, pixel for pixel as
# the screen has it.
# Usage: fast_toggles.sh <orvel binary> <folder with the tile sheet> <output folder>
set -euo pipefail

source "$(dirname "$0")/x11_session.sh"
begin_session "$@"
fail() { echo "FAIL: $*" >&2; exit 1; }
# The share of the pixels of rectangle $2 (WxH+X+Y) of picture $1 that are
# the colour $3.
share() {
  convert "$1" -crop "$2" +repage -fill white -fuzz 2% +opaque "$3" -fill black -opaque "$3" \
    -negate -format '%[fx:mean]' info:
}
at_least() { awk -v v="$1" -v m="$2" 'BEGIN { exit !(v >= m) }'; }

(cd "$assets" && exec "$binary") &
game=$!
wait_for_windows 2 || fail "no game window with the title screen over it"
sleep 1
title=$(active_window)
xdotool mousemove --window "$title" 40 440 click 1  # GAME
wait_for_windows 1 25 || fail "the title screen did not close on GAME"
window=$(visible_windows)
xdotool mousemove --window "$window" 44 440 click 1  # START
sleep 0.5
start=$(geometry "$window")
echo "game window at $start"

for run in $(seq 10); do
  delay=$((run % 2 ? 1 : 5))
  xdotool key --window "$window" --delay "$delay" $(printf 'F11 %.0s' $(seq 20))
  settled=""
  for _ in $(seq 30); do
    sleep 0.2
    now=$(geometry "$window")
    [ "$now" = "$settled" ] && [ "$now" = "$start" ] && break
    settled=$now
  done
  [ "$now" = "$start" ] || fail "burst $run (--delay $delay): the window is $now, want $start"
  sleep 0.3
  shot "$window" "$out/burst$run.png"
  [ "$(identify -format '%wx%h' "$out/burst$run.png")" = 480x455 ] || fail "burst $run: the picture is not 480 x 455"
  bar=$(share "$out/burst$run.png" 480x30+0+425 'rgb(0,128,128)')
  grey=$(share "$out/burst$run.png" 480x425+0+0 'rgb(240,240,240)')
  echo "burst $run (--delay $delay): at $now, $bar of the bar teal, $grey of the playfield light grey"
  at_least "$bar" 0.5 || fail "burst $run: no bottom bar"
  at_least 0.01 "$grey" || fail "burst $run: the playfield is light grey"
done
echo "fast F11 bursts: ok"
