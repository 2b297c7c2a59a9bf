#!/usr/bin/env bash
# scripts/play as a player types it, under X: from the repository's root,
# the committed victory replays with --fast to its committed line; from
# another folder, --record writes the file named there, in that folder.
# Usage: play.sh <output folder>
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
out=$1
rm -rf "$out"
mkdir -p "$out"
source "$root/tests/e2e/x11_session.sh"
start_window_manager
use_private_runtime_dir
export QT_QPA_PLATFORM=xcb

fail() { echo "FAIL: $*" >&2; exit 1; }

line=$(cd "$root" && scripts/play --replay tests/replay/victory.rec --fast 2>"$out/stderr.txt" | tail -n 1) ||
  { cat "$out/stderr.txt" >&2; fail "scripts/play --replay tests/replay/victory.rec --fast"; }
want=$(cat "$root/tests/replay/victory.summary")
[ "$line" = "$want" ] || fail "the victory replays to '$line', not its committed '$want'"
echo "scripts/play --replay tests/replay/victory.rec --fast: its committed line"

mkdir "$out/caller"
(cd "$out/caller" && exec "$root/scripts/play" --record run.rec >"$out/record.txt" 2>&1) &
game=$!
wait_for_windows 2 || { cat "$out/record.txt" >&2; fail "scripts/play --record did not show the game"; }
[ -f "$out/caller/run.rec" ] || fail "scripts/play --record run.rec wrote no run.rec in the caller's folder"
[ ! -e "$root/assets/run.rec" ] || fail "scripts/play --record run.rec wrote into assets/"
echo "scripts/play --record run.rec: the file is in the caller's folder"
