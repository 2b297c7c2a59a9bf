#!/usr/bin/env bash
# Zoom and full screen of the real program in a real X server of 2400 x 1800
# with a window manager: --zoom 2 doubles the picture pixel for pixel, the
# zoom keys step it, F11 fills the screen with the zoom-3 picture centred on
# black and gives the window back.
# Usage: zoom.sh <orvel binary> <folder with the tile sheet> <output folder>
set -euo pipefail

source "$(dirname "$0")/x11_session.sh"
begin_session "$@"

(cd "$assets" && exec "$binary" --zoom 2) &
game=$!

fail() { echo "FAIL: $*" >&2; exit 1; }
# How many pixels of a picture differ from the picture sampled at one pixel
# in n x n and blown up again: 0 when every n x n block is one colour.
off_grid() {
  local size=${3%%+*}
  local width=${size%x*} height=${size#*x}
  convert "$1" -crop "$3" +repage "$out/crop.png"
  convert "$out/crop.png" -sample "$((width / $2))x$((height / $2))!" -sample "${size}!" "$out/blocks.png"
  compare -metric AE "$out/crop.png" "$out/blocks.png" null: 2>&1 || true
}

wait_for_windows 2 || fail "no game window with the title screen over it"
sleep 1
title=$(active_window)
wait_size "$title" 960x910 "title screen at zoom 2"
xdotool mousemove --window "$title" 80 880 click 1  # GAME, at (40, 440) of the game's pixels
wait_for_windows 1 25 || true
window=$(visible_windows | head -n 1)
wait_size "$window" 960x910 "game window at zoom 2"

# The playfield above the bar, at 2x, is made of 2 x 2 blocks, and sampled
# back down it is the 1x picture of the same moment's terrain.
shot "$window" "$out/zoom2.png"
[ "$(off_grid "$out/zoom2.png" 2 960x850+0+0)" = 0 ] || fail "the 2x picture is not the 1x one doubled pixel for pixel"
xdotool key --window "$window" ctrl+minus
wait_size "$window" 480x455 "after Ctrl+Minus"
shot "$window" "$out/zoom1.png"
convert "$out/zoom2.png" -sample 50% "$out/zoom2_down.png"
# The demonstration's terrain stands still; only the squadron, the mothership
# and its beams have moved: far fewer than a third of the 204,000 pixels.
differ=$(compare -metric AE -crop 480x425+0+0 "$out/zoom1.png" "$out/zoom2_down.png" null: 2>&1 || true)
[ "${differ%%.*}" -lt 68000 ] || fail "the 2x picture sampled down differs from the 1x one in $differ pixels"
xdotool key --window "$window" ctrl+plus
wait_size "$window" 960x910 "after Ctrl+Plus"
xdotool key --window "$window" ctrl+0
wait_size "$window" 480x455 "after Ctrl+0"

# Full screen: the zoom-3 picture, 1440 x 1365, centred on black.
xdotool key --window "$window" F11
wait_size "$window" 2400x1800 "in full screen"
sleep 0.5
shot "$window" "$out/fullscreen.png"
for corner in 0,0 2399,1799 479,900 1920,900 1200,216 1200,1582; do
  colour=$(convert "$out/fullscreen.png" -format "%[pixel:p{$corner}]" info:)
  case $colour in
    black|"srgb(0,0,0)") ;;
    *) fail "full screen: the margin at $corner is $colour, not black" ;;
  esac
done
[ "$(off_grid "$out/fullscreen.png" 3 1440x1275+480+217)" = 0 ] || fail "full screen: the picture is not made of 3 x 3 blocks"
xdotool key --window "$window" F11
wait_size "$window" 480x455 "after leaving full screen"
echo "zoom and full screen: ok"
