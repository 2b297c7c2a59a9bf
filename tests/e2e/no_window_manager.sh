#!/usr/bin/env bash
# Full screen on a bare X server of 1920 x 1080 that no window manager
# manages: the program makes the game window the screen itself, the zoom-2
# picture (960 x 910) centred on black with its bottom bar in view, the
# title screen over that picture at its zoom; F11 gives the window back at
# zoom 1, and F11 in play makes it the screen again.
# Usage: no_window_manager.sh <orvel binary> <folder with the tile sheet> <output folder>
set -euo pipefail

source "$(dirname "$0")/x11_session.sh"
binary=$1
assets=$2
out=$3
mkdir -p "$out"
use_private_runtime_dir
trap end_session EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# The share of the pixels of the rectangle $2 (WxH+X+Y) of picture $1 that
# are teal, the bottom bar's colour.
teal() {
  convert "$1" -crop "$2" +repage -fill white -fuzz 2% +opaque 'rgb(0,128,128)' -fill black -opaque 'rgb(0,128,128)' \
    -negate -format '%[fx:mean]' info:
}
at_least() { awk -v v="$1" -v m="$2" 'BEGIN { exit !(v >= m) }'; }
# The one window of the program shown that is not $1.
other_window() { visible_windows | grep -vx "$1" | head -n 1; }

(cd "$assets" && exec "$binary" --fullscreen) &
game=$!
wait_for_windows 2 || fail "no game window with the title screen over it"
sleep 1
for window in $(visible_windows); do
  [ "$(geometry "$window")" = "1920x1080+0,0" ] && main=$window
done
[ -n "${main:-}" ] || fail "no window is the screen: $(for w in $(visible_windows); do geometry "$w"; done)"
title=$(other_window "$main")
wait_geometry "$title" "960x910+480,85" "the title screen over the zoom-2 picture"

xdotool mousemove --window "$title" 80 880 click 1  # GAME, at (40, 440) of the game's pixels
wait_for_windows 1 || fail "the title screen stays"
shot "$main" "$out/fullscreen.png"
bar=$(teal "$out/fullscreen.png" 960x60+480+935)
echo "full screen: $bar of the bottom bar teal"
at_least "$bar" 0.5 || fail "full screen: no bottom bar under the zoom-2 picture"
margin=$(convert "$out/fullscreen.png" -crop 480x1080+0+0 +repage -format '%[fx:maxima]' info:)
[ "$margin" = 0 ] || fail "full screen: the left margin is not black"

xdotool mousemove --window "$main" 568 965 key --window "$main" F11  # on the picture, then out
wait_geometry "$main" 480x455+0,0 "after leaving full screen"
sleep 0.5
shot "$main" "$out/window.png"
at_least "$(teal "$out/window.png" 480x30+0+425)" 0.5 || fail "the window shows no bottom bar at zoom 1"
xdotool mousemove --window "$main" 44 440 click 1  # START
sleep 0.5
xdotool mousemove --window "$main" 240 200 key --window "$main" F11
wait_geometry "$main" "1920x1080+0,0" "F11 in play"
sleep 0.5
shot "$main" "$out/play.png"
at_least "$(teal "$out/play.png" 960x60+480+935)" 0.5 || fail "F11 in play: no bottom bar under the zoom-2 picture"
echo "full screen without a window manager: ok"
