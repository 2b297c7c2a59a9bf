#!/usr/bin/env bash
# The real program with the files a player may hand --record and --replay,
# offscreen: what is no recording, a damaged one or one of another tile
# sheet is refused in one line with status 2, at once and before any window;
# an existing file is never written over; a run cut short replays to its
# last whole record; SIGTERM, SIGINT and SIGHUP end a recorded run (and a
# replay) as its close box does; a file that stops taking bytes fails the
# run and says where the recording stops; names are taken from the
# caller's folder.
# Usage: recording_files.sh <orvel binary> <folder with the tile sheet> <committed recording>
set -euo pipefail

binary=$(realpath "$1")
assets=$(realpath "$2")
committed=$(realpath "$3")
work=$(mktemp -d)
game=""
trap '[ -n "$game" ] && kill -9 "$game" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
sheet=$work/sheet
mkdir "$sheet"
cp "$assets/Orvel.bmp" "$sheet/"

# Runs the program in the sheet's folder; sets status and took (ms), and
# leaves its output in $work/out and $work/err.
run() {
  local start
  start=$(date +%s%N)
  status=0
  (cd "$sheet" && ulimit -c 0 && timeout 20 "$binary" "$@" >"$work/out" 2>"$work/err") || status=$?
  took=$(( ($(date +%s%N) - start) / 1000000 ))
}

# Refused: status 2, nothing on stdout, one line on stderr holding $1, in
# well under a second's work.
refused() {
  local want=$1
  shift
  run "$@"
  [ "$status" -eq 2 ] || fail "$*: status $status, want 2: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$*: wrote on stdout"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$*: not one line on stderr: $(cat "$work/err")"
  grep -qF -- "$want" "$work/err" || fail "$*: '$(cat "$work/err")', want '$want'"
  [ "$took" -lt 3000 ] || fail "$*: took $took ms"
  echo "$*: $(cat "$work/err") ($took ms)"
}

mkfifo "$work/fifo"
truncate -s 1G "$work/sparse.rec"
refused "a folder, not a file" --replay "$work"
refused "not a regular file" --replay /dev/zero
refused "not a regular file" --replay "$work/fifo"
refused "not an Orvel recording" --replay "$work/sparse.rec"
printf 'ORVELREC\001\000\0031.1\002' >"$work/first.rec"
refused "recording format 1, this program reads format 2" --replay "$work/first.rec"

# One byte damaged half way: refused at its record.
cp "$committed" "$work/damaged.rec"
size=$(stat -c %s "$committed")
printf '\377' | dd of="$work/damaged.rec" bs=1 seek=$((size / 2)) conv=notrunc status=none
refused "the recording is broken at byte " --replay "$work/damaged.rec"

# Another tile sheet: one pixel changed.
mkdir "$work/other"
cp "$assets/Orvel.bmp" "$work/other/"
printf '\001' | dd of="$work/other/Orvel.bmp" bs=1 seek=1000 conv=notrunc status=none
(cd "$work/other" && timeout 20 "$binary" --replay "$committed" --fast >"$work/out" 2>"$work/err") && fail "another sheet was taken"
grep -qF "recorded with another tile sheet than $work/other/Orvel.bmp" "$work/err" ||
  fail "another sheet: $(cat "$work/err")"
echo "another sheet: $(cat "$work/err")"

# Never written over: the sheet itself, a recording, a FIFO (which would
# wait for a reader).
cp "$committed" "$work/kept.rec"
for existing in "$sheet/Orvel.bmp" "$work/kept.rec" "$work/fifo"; do
  refused "a file of that name is there already" --record "$existing"
done
cmp -s "$sheet/Orvel.bmp" "$assets/Orvel.bmp" || fail "the sheet was written over"
cmp -s "$work/kept.rec" "$committed" || fail "a recording was written over"

# Cut short: it plays up to its last whole record and says so.
head -c $((size / 2)) "$committed" >"$work/cut.rec"
run --replay "$work/cut.rec" --fast
[ "$status" -eq 0 ] || fail "the cut recording: status $status: $(cat "$work/err")"
grep -q "the run was cut short): replayed its [0-9]* whole records" "$work/err" ||
  fail "the cut recording: $(cat "$work/err")"
echo "cut in half: $(cat "$work/err")"

# Starts a recorded run in the background; the game is up when it returns.
start_recording() {
  (cd "$sheet" && exec "$binary" --record "$1" >"$work/out" 2>"$work/err") &
  game=$!
  sleep 2
}

# Waits for the game; sets status.
end_of_game() {
  status=0
  for _ in $(seq 50); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$game" 2>/dev/null && fail "the game did not end"
  wait "$game" || status=$?
  game=""
}

# Replays a recording offscreen: its line must be $2.
replays_to() {
  local line
  line=$(cd "$sheet" && timeout 60 "$binary" --replay "$1" --fast 2>"$work/replay.err")
  [ "$line" = "$2" ] || fail "$1 replays to '$line', not '$2': $(cat "$work/replay.err")"
}

# A signal ends a run as closing the game window does.
for signal in TERM INT HUP; do
  start_recording "$work/$signal.rec"
  kill -"$signal" "$game"
  end_of_game
  want=$((128 + $(kill -l "$signal")))
  [ "$status" -eq "$want" ] || fail "SIG$signal: status $status, want $want: $(cat "$work/err")"
  [ ! -s "$work/err" ] || fail "SIG$signal: wrote on stderr: $(cat "$work/err")"
  [ "$(wc -l <"$work/out")" -eq 1 ] || fail "SIG$signal: no summary line"
  line=$(cat "$work/out")
  replays_to "$work/$signal.rec" "$line"
  [ ! -s "$work/replay.err" ] || fail "SIG$signal: the replay says: $(cat "$work/replay.err")"
  echo "SIG$signal: status $status; the recording replays to its line: $line"
done

# A replay at its pace, told to end, ends as its close box ends it.
(cd "$sheet" && exec "$binary" --replay "$committed" >"$work/out" 2>"$work/err") &
game=$!
sleep 2
kill -TERM "$game"
end_of_game
[ "$status" -eq 143 ] || fail "a replay told to end: status $status: $(cat "$work/err")"
[ "$(wc -l <"$work/out")" -eq 1 ] || fail "a replay told to end printed no summary line"
[ "$(cat "$work/out")" != "$(cat "${committed%.rec}.summary")" ] || fail "the replay went on to its end"
echo "a replay told to end: status $status; $(cat "$work/out")"

# The file may grow to 4 KiB only, as on a full disk: the player is told
# at once, the run fails, and says where its recording stops.
(ulimit -f 4 && cd "$sheet" && exec "$binary" --record "$work/full.rec" >"$work/out" 2>"$work/err") &
game=$!
for _ in $(seq 100); do
  grep -q "ここから先は記録されません" "$work/err" && break
  sleep 0.1
done
grep -qx "ﾌｧｲﾙ $work/full.rec (File too large) に書き込めないため、ここから先は記録されません\." "$work/err" ||
  fail "a full file: '$(cat "$work/err")'"
kill -TERM "$game"
end_of_game
[ "$status" -ne 0 ] || fail "a full file: the run ended with status 0"
records=$(sed -n 's/.* holds the run up to its record \([0-9]*\) only.*/\1/p' "$work/err")
[ -n "$records" ] || fail "a full file: no line saying where the recording stops: $(cat "$work/err")"
line=$(cd "$sheet" && timeout 60 "$binary" --replay "$work/full.rec" --fast 2>"$work/replay.err") ||
  fail "the full file does not replay: $(cat "$work/replay.err")"
grep -q "replayed its $records whole records" "$work/replay.err" ||
  fail "the full file replays otherwise than it says: $(cat "$work/replay.err")"
echo "a full file: status $status; $(tail -n 1 "$work/err")"

# Names from the folder the caller names, as the launcher does.
mkdir "$work/caller"
(cd "$sheet" && ORVEL_CALLER_DIR=$work/caller exec "$binary" --record mine.rec >"$work/out" 2>"$work/err") &
game=$!
sleep 2
kill -TERM "$game"
end_of_game
[ -s "$work/caller/mine.rec" ] || fail "mine.rec is not in the caller's folder"
[ ! -e "$sheet/mine.rec" ] || fail "mine.rec went into the sheet's folder"
line=$(cat "$work/out")
replayed=$(cd "$sheet" && ORVEL_CALLER_DIR=$work/caller timeout 60 "$binary" --replay mine.rec --fast)
[ "$replayed" = "$line" ] || fail "mine.rec from the caller's folder replays to '$replayed', not '$line'"
echo "the caller's folder: mine.rec written and replayed there"
