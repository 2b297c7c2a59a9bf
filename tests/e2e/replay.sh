#!/usr/bin/env bash
# A run of the real program in a real X server, recorded with --record and
# driven by xdotool: GAME, START, moves, left and right clicks, the help
# dialog opened from "?", text typed into it with Shift and Ctrl (capitals,
# shortcuts, the modifier keys alone), the dialog closed with its OK, then
# the game window's close box. The recording is then played back offscreen with --fast and here at
# its recorded pace: all three summary lines are equal, and nothing is said
# on stderr. Closing the game window during a replay ends it.
# Usage: replay.sh <orvel binary> <folder with the tile sheet> <output folder>
set -euo pipefail

source "$(dirname "$0")/x11_session.sh"
begin_session "$@"
fail() { echo "FAIL: $*" >&2; exit 1; }
recording=$out/run.rec
rm -f "$recording"

(cd "$assets" && exec "$binary" --record "$recording" >"$out/recorded.txt" 2>"$out/recorded.err") &
game=$!
wait_for_windows 2 || fail "no game window with the title screen over it"
sleep 1
title=$(active_window)
xdotool mousemove --window "$title" 40 440 click 1  # GAME
wait_for_windows 1 25 || true
window=$(visible_windows)
[ "$(echo "$window" | wc -l)" -eq 1 ] || fail "the title screen did not close on GAME"

xdotool mousemove --window "$window" 44 440 click 1  # START
sleep 0.3
for x in $(seq 40 40 440); do
  xdotool mousemove --window "$window" "$x" 300 sleep 0.05 mousemove --window "$window" "$x" 380 click 1
  sleep 0.05
done
xdotool mousemove --window "$window" 240 360 click 3 sleep 0.2 click 3
sleep 0.3
xdotool mousemove --window "$window" 460 440 click 1  # "?": the help dialog
for _ in $(seq 25); do
  [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "Orvel Help" ] && break
  sleep 0.2
done
help=$(active_window)
[ "$(xdotool getwindowname "$help")" = "Orvel Help" ] || fail "no help dialog on \"?\""
sleep 0.5
xdotool type --delay 40 "Orvel Pilot, READY"
xdotool key --delay 40 shift+a ctrl+a ctrl+End Shift_L Control_L ctrl+shift+Left BackSpace shift+Home ctrl+z
sleep 0.3
xdotool mousemove --window "$help" 380 254 click 1  # OK
for _ in $(seq 25); do
  [ "$(xdotool search --onlyvisible --name '^Orvel Help$' 2>/dev/null | wc -l)" -eq 0 ] && break
  sleep 0.2
done
xdotool mousemove --window "$window" 200 380 click 1
sleep 0.3

wmctrl -i -c "$window"
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || fail "the recorded run ended with status $status"
[ -s "$out/recorded.err" ] && { cat "$out/recorded.err" >&2; fail "the recorded run wrote on stderr"; }
recorded=$(cat "$out/recorded.txt")
echo "recorded:           $recorded"
case "$recorded" in *" playing "*) ;; *) fail "the recorded run did not end in play" ;; esac

fast=$(cd "$assets" && QT_QPA_PLATFORM=offscreen "$binary" --replay "$recording" --fast 2>"$out/fast.err")
echo "offscreen, --fast:  $fast"
[ -s "$out/fast.err" ] && { cat "$out/fast.err" >&2; fail "the fast replay wrote on stderr"; }
start=$(date +%s)
paced=$(cd "$assets" && "$binary" --replay "$recording" 2>"$out/paced.err")
echo "X, recorded pace:   $paced ($(( $(date +%s) - start )) s)"
[ -s "$out/paced.err" ] && { cat "$out/paced.err" >&2; fail "the paced replay wrote on stderr"; }
[ "$fast" = "$recorded" ] || fail "the fast replay ends otherwise than the run"
[ "$paced" = "$recorded" ] || fail "the paced replay ends otherwise than the run"
echo "all three lines equal"

# Played back once more, the game window closed half way: the replay ends.
(cd "$assets" && exec "$binary" --replay "$recording" >"$out/closed.txt" 2>"$out/closed.err") &
game=$!
for _ in $(seq 50); do
  [ "$(visible_windows | wc -l)" -ge 1 ] && break
  sleep 0.2
done
sleep 3
for w in $(visible_windows); do wmctrl -i -c "$w"; done
game_ended || fail "the replay goes on after its game window was closed"
[ "$status" -eq 0 ] || fail "the closed replay ended with status $status"
[ "$(wc -l <"$out/closed.txt")" -eq 1 ] || fail "the closed replay printed no summary line"
[ "$(cat "$out/closed.txt")" != "$recorded" ] || fail "the replay was not cut by the close"
echo "closed half way:    $(cat "$out/closed.txt")"
