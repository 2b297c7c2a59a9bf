#!/usr/bin/env bash
# The real program's command line with no display at all: --help and
# --version print on stdout and end with 0, a bad option or value prints one
# line on stderr and ends with 2. Had the program started Qt, it would have
# failed for want of a display, so none of these can have shown a window.
# Usage: command_line.sh <orvel binary>
set -euo pipefail

binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs the program with the given arguments; sets status, and leaves its
# output in $work/out and $work/err.
run() {
  status=0
  (cd "$work" && ulimit -c 0 && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
    timeout 10 "$binary" "$@" >"$work/out" 2>"$work/err") 2>/dev/null || status=$?
}

run --help
[ "$status" -eq 0 ] || fail "--help: exit status $status, want 0"
[ ! -s "$work/err" ] || fail "--help wrote on stderr: $(cat "$work/err")"
head -n 1 "$work/out" | grep -qx 'Usage: orvel \[OPTION\]\.\.\.' || fail "--help: no usage line"
for option in --zoom --fullscreen --lang --help --version; do
  grep -q "^  $option " "$work/out" || fail "--help does not list $option"
done
grep -q '^  --lang LANG .*ja (the default).* en' "$work/out" || fail "--help does not list the languages"
echo "--help: usage on stdout, status 0"

run --version
[ "$status" -eq 0 ] || fail "--version: exit status $status, want 0"
[ "$(cat "$work/out")" = "Orvel 1.1" ] || fail "--version printed '$(cat "$work/out")'"
[ ! -s "$work/err" ] || fail "--version wrote on stderr"
echo "--version: $(cat "$work/out"), status 0"

for arguments in "--bogus" "--zoom 0" "--zoom -1" "--zoom abc" "--zoom 2x" "--zoom" "extra" \
  "--fullscreen=yes" "-platform" "--lang fr" "--lang"; do
  # shellcheck disable=SC2086  # the cases are split into their words
  run $arguments
  [ "$status" -eq 2 ] || fail "$arguments: exit status $status, want 2"
  [ ! -s "$work/out" ] || fail "$arguments wrote on stdout"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$arguments: not one line on stderr: $(cat "$work/err")"
  grep -q '^orvel: ' "$work/err" || fail "$arguments: '$(cat "$work/err")'"
  echo "$arguments: $(cat "$work/err"), status 2"
done

# A good command line does reach Qt, which cannot start here.
run --zoom 2 -platform xcb
[ "$status" -ne 0 ] && [ "$status" -ne 2 ] || fail "--zoom 2 -platform xcb: exit status $status"
grep -q 'could not connect to display' "$work/err" || fail "--zoom 2 -platform xcb did not reach Qt"
echo "--zoom 2 -platform xcb: on to Qt, which finds no display (status $status)"

# Nothing is written, not even by a refused start.
[ -z "$(ls -A "$work" | grep -vx -e out -e err)" ] || fail "the program wrote files: $(ls -A "$work")"
