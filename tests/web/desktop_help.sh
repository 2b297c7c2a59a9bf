#!/usr/bin/env bash
# The desktop's help dialog as a picture: the program started on an X
# server of its own, HELP pressed on the title screen, the dialog's window
# taken with import. Run under xvfb-run.
# Usage: desktop_help.sh PROGRAM TILE-SHEET-FOLDER OUT.png
set -euo pipefail

program=$1 out=$3
cd "$2"
QT_QPA_PLATFORM=xcb "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT

# The last window named $1, once it is there.
window_named() {
  for _ in $(seq 50); do
    xdotool search --name "^$1\$" 2>/dev/null | tail -n 1 | grep . && return 0
    sleep 0.2
  done
  echo "FAIL: no window \"$1\"" >&2
  return 1
}

# The title screen is the last game window made; HELP at (444, 439) of it.
title=$(window_named 'Orvel ver1.1')
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$title")"
xdotool mousemove $((X + 444)) $((Y + 439)) click 1
help=$(window_named 'Orvel Help')
sleep 0.5
for _ in 1 2 3 4 5; do import -window "$help" "$out" 2>/dev/null && exit 0; sleep 0.2; done
echo "FAIL: cannot take a picture of the help dialog" >&2
exit 1
