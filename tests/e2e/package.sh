#!/usr/bin/env bash
# The Debian package as the package tools and a player meet it: lintian
# finds no error and no warning, and every tag it leaves as information or
# that an override silences is named in docs/building.md; unpacked with
# dpkg -x, the files lie where a game's belong, the desktop entry (with its
# action in English), the metainfo and the manual page pass their checkers
# without a message, and the game starts from the unpacked tree: --version
# prints the version CMakeLists.txt gives, and the game window comes up with
# the title screen over it, nothing on stderr. Needs an X display.
# Usage: package.sh <folder with the package> <output folder>
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
packages=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
source "$root/tests/e2e/x11_session.sh"
start_window_manager
use_private_runtime_dir

fail() { echo "FAIL: $*" >&2; exit 1; }

version=$(sed -n 's/^project(Orvel VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
debian_version=$(cd "$root" && dpkg-parsechangelog -S Version)
[ "${debian_version%-*}" = "$version" ] || fail "debian/changelog is at $debian_version, the program at $version"
deb=$packages/orvel_${debian_version}_$(dpkg --print-architecture).deb
changes=${deb%.deb}.changes
[ -f "$deb" ] || fail "no package $deb"

# lintian on everything the build made (it names root once on stderr),
# then once more for the tags its overrides silence, which it would count
# as failures with them shown.
lintian -I --fail-on error,warning "$changes" >"$out/lintian.txt" 2>"$out/lintian-stderr.txt" ||
  { cat "$out/lintian.txt" "$out/lintian-stderr.txt" >&2; fail "lintian"; }
lintian -I --show-overrides --fail-on none "$changes" >"$out/lintian.txt" 2>"$out/lintian-stderr.txt"
for tag in $(sed -n 's/^[IO]: [^ ]*: \([^ ]*\).*/\1/p' "$out/lintian.txt" | sort -u); do
  grep -qF "\`$tag\`" "$root/docs/building.md" || fail "lintian's $tag is not named in docs/building.md"
done
echo "lintian: no error, no warning; tags left, all named in docs/building.md: $(grep -c '^[IO]:' "$out/lintian.txt" || true)"

tree=$out/tree
dpkg -x "$deb" "$tree"
for file in usr/games/orvel usr/lib/games/orvel/orvel usr/share/games/orvel/Orvel.bmp \
  usr/share/applications/orvel.desktop usr/share/metainfo/org.orvel.orvel.metainfo.xml \
  usr/share/man/man6/orvel.6.gz; do
  [ -f "$tree/$file" ] || fail "the package holds no $file"
done
for size in 16 24 32 48 64 128 256; do
  icon=$tree/usr/share/icons/hicolor/${size}x$size/apps/orvel.png
  [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x$size" ] || fail "no $size px icon"
done

entry=$tree/usr/share/applications/orvel.desktop
report=$(desktop-file-validate "$entry" 2>&1) && [ -z "$report" ] || fail "desktop-file-validate: $report"
grep -qx 'Exec="/usr/games/orvel"' "$entry" || fail "the desktop entry runs $(grep '^Exec=' "$entry")"
grep -qx 'Exec="/usr/games/orvel" --lang en' "$entry" || fail "the desktop entry has no action of the game in English"
appstreamcli validate --no-net --strict "$tree/usr/share/metainfo/org.orvel.orvel.metainfo.xml" >"$out/appstream.txt" 2>&1 ||
  { cat "$out/appstream.txt" >&2; fail "appstreamcli validate"; }
zcat "$tree/usr/share/man/man6/orvel.6.gz" >"$out/orvel.6"
report=$(man --warnings -l "$out/orvel.6" 2>&1 >/dev/null) && [ -z "$report" ] || fail "man --warnings: $report"
echo "desktop entry, metainfo and manual page pass their checkers"

said=$("$tree/usr/games/orvel" --version)
[ "$said" = "Orvel $version" ] || fail "--version says '$said', want 'Orvel $version'"

(cd / && exec "$tree/usr/games/orvel" 2>"$out/stderr.txt") &
game=$!
wait_for_windows 2 || { cat "$out/stderr.txt" >&2; fail "the unpacked game did not show its window and title screen"; }
shot root "$out/title.png"
kill "$game"
wait "$game" 2>/dev/null || true
game=""
[ ! -s "$out/stderr.txt" ] || { cat "$out/stderr.txt" >&2; fail "the unpacked game wrote on stderr"; }
echo "unpacked: says 'Orvel $version', starts from / with its title screen"
