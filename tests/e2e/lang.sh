#!/usr/bin/env bash
# The real program's languages in a real X server with a window manager.
# With --lang en: the title screen's story once the emblem has arrived, the
# help, the hint of "?" and the version dialog, captioned in English. With
# no option, under an English locale, and with --lang ja: the version
# dialog's caption and the help text are the original's Japanese, the same
# pixels both times. With --lang en and no tile sheet, the error box in
# English. The screenshots stay in the output folder.
# Usage: lang.sh <orvel binary> <folder with the tile sheet> <output folder>
set -euo pipefail

source "$(dirname "$0")/x11_session.sh"
begin_session "$@"
# The tools read and write captions in UTF-8; each start of the program
# gives it its own locale.
export LC_ALL=C.UTF-8

fail() { echo "FAIL: $*" >&2; exit 1; }
# The program's window captioned exactly $1, waiting for it to show. The
# caption is read as the desktop reads it, in UTF-8: a program under a
# locale the system lacks gives its old-style name in another encoding.
window_named() {
  for _ in $(seq 25); do
    for id in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null); do
      [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && echo "$id" && return 0
    done
    sleep 0.2
  done
  return 1
}
# The white pixels of the title screen's story rows in screenshot $1.
story_ink() { convert "$1" -crop 480x64+0+322 +repage -fill black +opaque white -format '%[fx:int(mean*w*h)]' info:; }

# Starts the program with the environment and arguments given, waits for
# the title screen over the game window, and sets title to it: the one of
# the two that is transient for the other (the window with the focus may
# still be the game window, once an earlier program has left none).
start() {
  (cd "$assets" && exec env "$@" 2>"$out/stderr.txt") &
  game=$!
  title=""
  wait_for_windows 2 || fail "$*: no game window with the title screen over it"
  sleep 1
  for id in $(visible_windows); do
    xprop -id "$id" WM_TRANSIENT_FOR | grep -q 'window id' && title=$id
  done
  [ -n "${title:-}" ] || fail "$*: no title screen over the game window"
}

# Opens the help from the title screen, takes its picture into $1 and
# closes it with OK; then closes the title screen with GAME.
help_then_game() {
  xdotool mousemove --window "$title" 440 440 click 1  # HELP
  help=$(window_named 'Orvel Help') || fail "HELP opened no help dialog"
  sleep 0.5
  shot "$help" "$1"
  xdotool mousemove --window "$help" 380 254 click 1  # OK
  sleep 0.3
  xdotool mousemove --window "$title" 40 440 click 1  # GAME
  wait_for_windows 1 25 || fail "the title screen did not close on GAME"
  window=$(visible_windows)
  sleep 0.5
}

# Opens the version dialog by a right press on "?", expecting the caption
# $1; takes its picture into $2 and closes it with OK. (A key sent to one
# window can stay down in the X server and close the next program's dialog.)
version_dialog() {
  xdotool mousemove --window "$window" 460 440 click 3
  about=$(window_named "$1") || fail "no version dialog captioned '$1'"
  sleep 0.5
  shot "$about" -frame "$2"  # with its title bar
  xdotool mousemove --window "$about" 150 191 click 1  # OK
  sleep 0.3
}

# Closes the game window; the program ends with 0 and nothing on stderr.
close_game() {
  wmctrl -i -c "$window"
  game_ended || fail "still running after its window was closed"
  [ "$status" -eq 0 ] || fail "exit status $status"
  [ ! -s "$out/stderr.txt" ] || fail "the program wrote on stderr: $(cat "$out/stderr.txt")"
}

# English. The story comes up when the emblem arrives, some 16 s in.
start LC_ALL=ja_JP.UTF-8 "$binary" --lang en
for _ in $(seq 60); do
  shot "$title" "$out/title_en.png"
  [ "$(story_ink "$out/title_en.png")" -gt 300 ] && break
  sleep 0.5
done
[ "$(story_ink "$out/title_en.png")" -gt 300 ] || fail "no story on the title screen"
help_then_game "$out/help_en.png"
xdotool mousemove --window "$window" 455 440 sleep 0.1 mousemove --window "$window" 460 440
sleep 1.2
shot root "$out/hint_en.png"
version_dialog 'Version Information' "$out/about_en.png"
close_game
echo "--lang en: the story, the help, the hint of ? and the version dialog in English"

# The original's texts: by default whatever the locale, and with --lang ja.
start LC_ALL=en_US.UTF-8 LANGUAGE=en "$binary"
help_then_game "$out/help_default.png"
version_dialog 'ﾊﾞｰｼﾞｮﾝ情報' "$out/about_default.png"
close_game
start LC_ALL=ja_JP.UTF-8 "$binary" --lang ja
help_then_game "$out/help_ja.png"
version_dialog 'ﾊﾞｰｼﾞｮﾝ情報' "$out/about_ja.png"
close_game
# The help text's box: the same pixels by default and with --lang ja, and
# other pixels in English.
text_box() { compare -metric AE -crop 410x221+8+8 "$1" "$2" null: 2>&1 || true; }
[ "$(text_box "$out/help_default.png" "$out/help_ja.png")" = 0 ] || fail "the default help differs from --lang ja"
[ "$(text_box "$out/help_default.png" "$out/help_en.png")" != 0 ] || fail "the English help shows the Japanese text"
echo "no option under an English locale, and --lang ja: the original's Japanese"

# The error box in English: started where there is no tile sheet, the
# program says so in its box and on stderr, and ends once the box is closed.
empty=$(mktemp -d)
(cd "$empty" && exec "$binary" --lang en 2>"$out/stderr.txt") &
game=$!
box=$(window_named Orvel) || fail "no error box without the tile sheet"
sleep 0.5
shot "$box" "$out/error_en.png"
[ "$(cat "$out/stderr.txt")" = "Cannot open file $empty/Orvel.bmp." ] || fail "stderr: $(cat "$out/stderr.txt")"
wmctrl -i -c "$box"
status=0
wait "$game" || status=$?
game=""
rm -rf "$empty"
[ "$status" -eq 1 ] || fail "exit status $status after the error box, want 1"
echo "no tile sheet, --lang en: '$(cat "$out/stderr.txt")' in the box and on stderr"
