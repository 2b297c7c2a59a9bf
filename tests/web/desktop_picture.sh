#!/usr/bin/env bash
# A window of the desktop program as a picture, taken with import: the
# program started on an X server of its own (run under xvfb-run), then
#   help: HELP pressed on the title screen; the help dialog's window.
#   held RECORDING: the recording played back to back and held at its end;
#     the window on top once the program says it holds (the title screen,
#     or the game window once the title screen is gone).
# Usage: desktop_picture.sh PROGRAM TILE-SHEET-FOLDER OUT.png help
#        desktop_picture.sh PROGRAM TILE-SHEET-FOLDER OUT.png held RECORDING
set -euo pipefail

program=$(realpath "$1") out=$(realpath -m "$3") what=$4
said=$(mktemp)
# The pointer away from every window: no hint comes up over a picture.
xdotool mousemove 0 0
case $what in
  help) arguments=() ;;
  held) arguments=(--replay "$(realpath "$5")" --fast --hold) ;;
  *) echo "unknown picture $what" >&2; exit 2 ;;
esac
cd "$2"
QT_QPA_PLATFORM=xcb "$program" "${arguments[@]}" >/dev/null 2>"$said" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -f "$said"' EXIT

# The last window named $1 that is shown, once it is there.
window_named() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1 | grep . && return 0
    sleep 0.2
  done
  echo "FAIL: no window \"$1\"" >&2
  return 1
}

if [ "$what" = help ]; then
  # The title screen is the last game window made; HELP at (444, 439) of it.
  title=$(window_named 'Orvel ver1\.1')
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$title")"
  xdotool mousemove $((X + 444)) $((Y + 439)) click 1
  window=$(window_named 'Orvel Help')
  sleep 0.5
else
  for _ in $(seq 150); do
    grep -q 'holds at its end' "$said" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  grep -q 'holds at its end' "$said" || { cat "$said" >&2; echo "FAIL: the replay does not hold" >&2; exit 1; }
  window=$(window_named 'Orvel ver1\.1')
  # The X server shows what the program has presented by now.
  sleep 0.5
fi
for _ in 1 2 3 4 5; do import -window "$window" "$out" 2>/dev/null && exit 0; sleep 0.2; done
echo "FAIL: cannot take a picture of the window" >&2
exit 1
