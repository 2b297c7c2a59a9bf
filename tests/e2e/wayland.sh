#!/usr/bin/env bash
# The real program on a Wayland desktop: a headless Weston with its desktop
# shell, the program on Qt's wayland platform chosen by Qt's own -platform
# option, the game window and the title screen in front of it as its
# transient, a screenshot, then ending the program.
# Usage: wayland.sh <orvel binary> <folder with the tile sheet> <output folder>
set -euo pipefail

binary=$1
assets=$2
out=$3
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.log "$out"/*.txt

# A private runtime folder for the compositor's socket; no X server may be
# reached, so a window that went to X would fail the test.
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=orvel-e2e
unset DISPLAY
game=""
compositor=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$compositor" ] && kill "$compositor" 2>/dev/null && wait "$compositor" 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# --debug offers the screenshooter; --idle-time=0 keeps the screen from
# locking during a slow run.
weston --backend=headless-backend.so --use-pixman --debug --no-config --idle-time=0 \
  --socket="$WAYLAND_DISPLAY" --width=1024 --height=768 --log="$out/weston.log" &
compositor=$!
for _ in $(seq 100); do
  weston-debug -l >/dev/null 2>&1 && break
  kill -0 "$compositor" 2>/dev/null || fail "weston did not start (see $out/weston.log)"
  sleep 0.1
done
weston-debug -l >/dev/null 2>&1 || fail "weston does not answer on $WAYLAND_DISPLAY"

# The protocol log of the program tells which window is transient for which.
(cd "$assets" && QT_QPA_PLATFORM=xcb WAYLAND_DEBUG=client exec "$binary" -platform wayland) \
  2>"$out/client.log" &
game=$!

# The program's mapped top-level windows, front first: surface id and client
# area x1 y1 x2 y2 (its opaque region).
windows() {
  weston-debug scene-graph 2>/dev/null | awk -v pid="$game" '
    /^Layer/ { inview = 0 }
    /^\tView / {
      inview = index($0, "role xdg_toplevel, PID " pid ",") && index($0, "top-level window '\''Orvel ver1.1'\''")
      if (inview) {
        s = $0; sub(/.*surface ID /, "", s); split(s, id, /[^0-9]+/)
        n++; surface[n] = id[1]; area[n] = "0 0 0 0"
      }
      next
    }
    inview && /\[opaque: / { a = $0; gsub(/[^0-9]+/, " ", a); sub(/^ /, "", a); sub(/ $/, "", a); area[n] = a }
    END { for (i = 1; i <= n; i++) print surface[i], area[i] }'
}
mapped() { windows | wc -l; }

for _ in $(seq 100); do
  [ "$(mapped)" -eq 2 ] && break
  kill -0 "$game" 2>/dev/null || fail "the program ended (see $out/client.log)"
  sleep 0.2
done
[ "$(mapped)" -eq 2 ] || fail "no game window with the title screen over it"
sleep 1
windows >"$out/windows.txt"
read -r title tx1 ty1 tx2 ty2 _ < <(sed -n 1p "$out/windows.txt")
read -r main gx1 gy1 gx2 gy2 _ < <(sed -n 2p "$out/windows.txt")
echo "title screen: surface $title at $tx1,$ty1; game window: surface $main at $gx1,$gy1"
for w in "$((tx2 - tx1))x$((ty2 - ty1))" "$((gx2 - gx1))x$((gy2 - gy1))"; do
  [ "$w" = "480x455" ] || fail "client area $w, want 480x455"
done

# Each surface's window parent, from the requests the program made: lines
# "surface parent-surface" (0 for none).
parents() {
  awk '
    / -> xdg_wm_base@[0-9]+\.get_xdg_surface\(/ {
      x = $0; sub(/.*new id xdg_surface@/, "", x); split(x, a, /[^0-9]+/)
      s = $0; sub(/.*wl_surface@/, "", s); split(s, b, /[^0-9]+/)
      surfaceOf[a[1]] = b[1]
    }
    / -> xdg_surface@[0-9]+\.get_toplevel\(/ {
      x = $0; sub(/.*-> xdg_surface@/, "", x); split(x, a, /[^0-9]+/)
      t = $0; sub(/.*new id xdg_toplevel@/, "", t); split(t, b, /[^0-9]+/)
      topOf[b[1]] = surfaceOf[a[1]]; parent[surfaceOf[a[1]]] = 0
    }
    / -> xdg_toplevel@[0-9]+\.set_parent\(/ {
      c = $0; sub(/.*-> xdg_toplevel@/, "", c); split(c, a, /[^0-9]+/)
      p = $0; sub(/.*set_parent\(/, "", p)
      if (p ~ /^xdg_toplevel@/) { sub(/^xdg_toplevel@/, "", p); split(p, b, /[^0-9]+/); parent[topOf[a[1]]] = topOf[b[1]] }
      else parent[topOf[a[1]]] = 0
    }
    END { for (s in parent) print s, parent[s] }' "$out/client.log"
}
parent_of() { parents | awk -v s="$1" '$1 == s { print $2 }'; }
[ "$(parent_of "$title")" = "$main" ] || fail "the title screen is not transient for the game window"
[ "$(parent_of "$main")" = "0" ] || fail "the game window is not a window of its own"
echo "the title screen is in front, transient for the game window"

(cd "$runtime" && weston-screenshooter) || fail "weston-screenshooter failed"
mv "$runtime"/wayland-screenshot-*.png "$out/wayland.png"
# The share of a rectangle x y w h of the screenshot in one colour.
share() {
  convert "$out/wayland.png" -crop "$3x$4+$1+$2" +repage -fill white -opaque "$5" \
    -fill black +opaque white -format '%[fx:mean]' info:
}
at_least() { awk -v v="$1" -v min="$2" 'BEGIN { exit !(v >= min) }'; }
black=$(share "$tx1" "$ty1" 480 425 'rgb(0,0,0)')
bar=$(share "$tx1" "$((ty1 + 425))" 480 30 'rgb(0,128,128)')
echo "title screen: $black black above its bar, $bar teal in it"
at_least "$black" 0.6 && at_least "$bar" 0.5 || fail "the front window does not show the title screen"
# The game window's bottom bar, where the title screen leaves it in view.
if [ "$((gy1 + 425))" -ge "$ty2" ] || [ "$gy2" -le "$ty1" ] || [ "$gx1" -ge "$tx2" ] || [ "$gx2" -le "$tx1" ]; then
  bar=$(share "$gx1" "$((gy1 + 425))" 480 30 'rgb(0,128,128)')
  echo "game window: $bar teal in its bar"
  at_least "$bar" 0.5 || fail "the game window does not show its bar"
else
  echo "game window: its bar lies under the title screen"
fi

kill -0 "$game" 2>/dev/null || fail "the program ended by itself"
kill -TERM "$game"
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 143 ] || fail "exit status $status on SIGTERM, want 143"
echo "ended by SIGTERM"
