#!/usr/bin/env bash
# Replays each committed recording offscreen with --fast: its summary line
# must be the one committed beside it (NAME.summary beside NAME.rec), and
# the program must say nothing on stderr. Prints how long each replay took.
# Usage: committed_recordings.sh <orvel binary> <folder with the tile sheet>
set -euo pipefail

binary=$(realpath "$1")
assets=$2
folder=$(cd "$(dirname "$0")" && pwd)
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

for recording in "$folder"/*.rec; do
  name=$(basename "$recording" .rec)
  start=$(date +%s%N)
  line=$(cd "$assets" && "$binary" --replay "$recording" --fast 2>"$errors")
  took=$(( ($(date +%s%N) - start) / 1000000 ))
  want=$(cat "$folder/$name.summary")
  if [ "$line" != "$want" ]; then
    echo "FAIL: $name replays to" >&2
    echo "  $line" >&2
    echo "not its committed" >&2
    echo "  $want" >&2
    cat "$errors" >&2
    exit 1
  fi
  if [ -s "$errors" ]; then
    echo "FAIL: $name: the replay wrote on stderr:" >&2
    cat "$errors" >&2
    exit 1
  fi
  echo "$name: $line (replayed in $took ms)"
done
