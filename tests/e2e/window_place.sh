#!/usr/bin/env bash
# Where the game window goes as it zooms and leaves full screen, in an X
# server of 1920 x 1080 with a window manager: ten zoom changes bring it
# back to the pixel it started at; leaving full screen at another zoom keeps
# its centre and all of it on the screen; the title screen and the help
# dialog over a full-screen game lie on its picture at its zoom.
# Usage: window_place.sh <orvel binary> <folder with the tile sheet> <output folder>
set -euo pipefail

source "$(dirname "$0")/x11_session.sh"
begin_session "$@"
fail() { echo "FAIL: $*" >&2; exit 1; }
# Waits until window $1 is WxH ($2) with its client area at X,Y ($3, $4),
# or its frame there: this window manager puts the frame of a window it
# maps at the place asked for the client.
wait_over() {
  local want
  for _ in $(seq 25); do
    read -r left _ top _ < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed 's/.*= //; s/,//g')
    want="$2+$(($3 + ${left:-0})),$(($4 + ${top:-0}))"
    [ "$(geometry "$1")" = "$2+$3,$4" ] || [ "$(geometry "$1")" = "$want" ] && return 0
    sleep 0.2
  done
  fail "$5: window is $(geometry "$1"), want $2+$3,$4 or $want"
}
# The help dialog, once it has the focus.
help_window() {
  for _ in $(seq 25); do
    [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "Orvel Help" ] && { xdotool getactivewindow; return; }
    sleep 0.2
  done
  fail "no help dialog on \"?\""
}
close_help() {
  xdotool mousemove --window "$1" "$2" "$3" click 1  # OK
  for _ in $(seq 25); do
    [ -z "$(xdotool search --onlyvisible --name '^Orvel Help$' 2>/dev/null)" ] && return
    sleep 0.2
  done
  fail "the help dialog stays"
}
# Starts the program with the options given; sets title and window.
launch() {
  (cd "$assets" && exec "$binary" "$@") &
  game=$!
  wait_for_windows 2 || fail "no game window with the title screen over it"
  sleep 1
  title=$(active_window)
}
finish() {
  kill "$game"
  wait "$game" 2>/dev/null || true
  game=""
}

launch
xdotool mousemove --window "$title" 40 440 click 1  # GAME
wait_for_windows 1 25 || fail "the title screen did not close on GAME"
window=$(visible_windows)
start=$(geometry "$window")
echo "game window at $start"
# Twice its centre, and where a 960 x 910 window around it lies, halves
# rounded up and to the left.
IFS='x+,' read -r w h x y <<<"$start"
cx=$((2 * x + w)) cy=$((2 * y + h))
zoomed="960x910+$(((cx - 960) / 2)),$(((cy - 910) >= 0 ? (cy - 910) / 2 : -((911 - cy) / 2)))"
for step in 1 2 3 4 5; do
  xdotool key --window "$window" ctrl+plus
  wait_geometry "$window" "$zoomed" "zoom 2, change $((2 * step - 1))"
  xdotool key --window "$window" ctrl+minus
  wait_geometry "$window" "$start" "zoom 1, change $((2 * step))"
done
echo "ten zoom changes: back at $start"

# The help dialog at zoom 1, for its size.
xdotool mousemove --window "$window" 460 440 click 1  # "?"
help=$(help_window)
helpSize=$(geometry "$help" | cut -d+ -f1)
close_help "$help" 380 254
IFS='x' read -r hw hh <<<"$helpSize"

# Full screen, Ctrl+Plus, out: 960 x 910 around the same centre, frame and all
# on the screen.
xdotool key --window "$window" F11
wait_size "$window" 1920x1080 "in full screen"
sleep 0.5
# The zoom-2 picture is at (480, 85): "?" at (460, 440) of it; its help
# dialog at zoom 2, centred on the picture.
xdotool mousemove --window "$window" $((480 + 920)) $((85 + 880)) click 1
help=$(help_window)
wait_over "$help" "$((2 * hw))x$((2 * hh))" $(((1920 - 2 * hw) / 2)) $(((1080 - 2 * hh) / 2)) \
  "the help dialog over the full-screen picture"
close_help "$help" $((2 * 380)) $((2 * 254))
xdotool key --window "$window" ctrl+plus F11
wait_size "$window" 960x910 "leaving full screen at zoom 2"
sleep 0.5
back=$(geometry "$window")
IFS='x+,' read -r w h x y <<<"$back"
read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
echo "back at $back, frame $left $top $right $bottom"
[ "$back" = "$zoomed" ] || fail "left full screen at $back, want $zoomed around the same centre"
[ $((y + h + bottom)) -le 1080 ] && [ $((y - top)) -ge 0 ] || fail "the window is not all on the screen"
finish

# The title screen over a full-screen game: on its zoom-2 picture exactly.
launch --fullscreen
for w in $(visible_windows); do
  [ "$(geometry "$w" | cut -d+ -f1)" = 1920x1080 ] && window=$w
done
wait_over "$title" 960x910 480 85 "the title screen over the full-screen picture"
finish
echo "window places: ok"
