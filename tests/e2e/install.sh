#!/usr/bin/env bash
# cmake --install with a prefix given at install time, and staged under
# DESTDIR: the desktop entry names the launcher where it was installed, and
# the launcher, started from another folder, brings up the game window with
# the title screen over it, writing nothing on stderr. A file named on the
# launcher's command line lies in the folder it was started from.
# Usage: install.sh <build folder> <output folder>
set -euo pipefail

build=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
[ -n "${DISPLAY:-}" ] || { echo "no X display; run under xvfb-run" >&2; exit 1; }
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  runtime=$XDG_RUNTIME_DIR
fi
game=""
trap '[ -n "$game" ] && kill $game 2>/dev/null; [ -n "${runtime:-}" ] && rm -rf "$runtime"' EXIT

# The desktop entry's command, without its quotes.
exec_line() { sed -n 's/^Exec="\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' "$1/share/applications/orvel.desktop"; }

# Starts the launcher from the root folder; true once the game window and
# the title screen over it are shown.
starts() {
  (cd / && exec "$1" 2>"$out/stderr.txt") &
  game=$!
  local shown=0
  for _ in $(seq 50); do
    [ "$(xdotool search --onlyvisible --name '^Orvel ver1\.1$' 2>/dev/null | wc -l)" -eq 2 ] && { shown=1; break; }
    kill -0 "$game" 2>/dev/null || break
    sleep 0.2
  done
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=""
  [ "$shown" -eq 1 ] || { echo "FAIL: $1 did not bring up the game" >&2; cat "$out/stderr.txt" >&2; return 1; }
  [ ! -s "$out/stderr.txt" ] || { echo "FAIL: $1 wrote on stderr:" >&2; cat "$out/stderr.txt" >&2; return 1; }
}

# A prefix given at install time only.
prefix=$out/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
[ "$(exec_line "$prefix")" = "$prefix/bin/orvel" ] ||
  { echo "FAIL: desktop entry runs '$(exec_line "$prefix")', want $prefix/bin/orvel" >&2; exit 1; }
starts "$prefix/bin/orvel"
echo "installed under $prefix: starts from /"

# Recorded from a folder of the caller's by a name without a folder, ended
# by SIGTERM as by the close box, and played back from there.
caller=$out/caller
mkdir -p "$caller"
(cd "$caller" && exec "$prefix/bin/orvel" --record mine.rec >"$out/recorded.txt" 2>"$out/stderr.txt") &
game=$!
for _ in $(seq 50); do
  [ "$(xdotool search --onlyvisible --name '^Orvel ver1\.1$' 2>/dev/null | wc -l)" -eq 2 ] && break
  sleep 0.2
done
kill -TERM "$game"
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 143 ] || { echo "FAIL: the recorded run ended with status $status" >&2; cat "$out/stderr.txt" >&2; exit 1; }
[ -s "$caller/mine.rec" ] || { echo "FAIL: no mine.rec in the caller's folder" >&2; exit 1; }
replayed=$(cd "$caller" && QT_QPA_PLATFORM=offscreen "$prefix/bin/orvel" --replay mine.rec --fast)
[ "$replayed" = "$(cat "$out/recorded.txt")" ] ||
  { echo "FAIL: mine.rec replays to '$replayed', not '$(cat "$out/recorded.txt")'" >&2; exit 1; }
echo "through the launcher: mine.rec recorded into the caller's folder and replayed from there"

# Staged under DESTDIR for a package: the entry names the final place, and
# the staged tree runs where it lies.
DESTDIR=$out/stage cmake --install "$build" --prefix /opt/orvel >/dev/null
[ "$(exec_line "$out/stage/opt/orvel")" = /opt/orvel/bin/orvel ] ||
  { echo "FAIL: staged desktop entry runs '$(exec_line "$out/stage/opt/orvel")', want /opt/orvel/bin/orvel" >&2; exit 1; }
starts "$out/stage/opt/orvel/bin/orvel"
echo "staged under $out/stage: starts from /"

# Through a link to the launcher, as from a folder on the path.
mkdir -p "$out/links"
ln -s "$prefix/bin/orvel" "$out/links/orvel"
starts "$out/links/orvel"
echo "through a link: starts from /"
