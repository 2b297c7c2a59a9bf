#!/usr/bin/env bash
# The real program on an X screen of 8-bit palette colours: it says in one
# line on stderr that it needs true colour and ends with status 1, before
# any window is made.
# Usage: palette_screen.sh <orvel binary> <folder with the tile sheet>
set -euo pipefail

source "$(dirname "$0")/x11_session.sh"
binary=$1
assets=$2
use_private_runtime_dir
trap end_session EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

err=$(mktemp)
status=0
(cd "$assets" && timeout 20 "$binary" 2>"$err") || status=$?
lines=$(wc -l <"$err")
message=$(cat "$err")
rm -f "$err"
[ "$status" -eq 1 ] || fail "exit status $status, want 1"
[ "$lines" -eq 1 ] || fail "$lines lines on stderr, want 1: $message"
[ "$message" = "orvel: the screen must show true colour" ] || fail "stderr says: $message"
[ -z "$(visible_windows)" ] || fail "a window of the program is left"
echo "palette screen: one line, status 1"
