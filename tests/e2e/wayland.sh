#!/usr/bin/env bash
# The real program on a Wayland desktop: a headless Weston of 2048 x 1536
# with its desktop shell, the program on Qt's wayland platform chosen by
# Qt's own -platform option. Three runs: as it starts, at --zoom 2 and with
# --fullscreen. Each time the game window and the title screen come up, the
# title screen transient for the game window; a screenshot; then the program
# is ended.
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
  --socket="$WAYLAND_DISPLAY" --width=2048 --height=1536 --log="$out/weston.log" &
compositor=$!
for _ in $(seq 100); do
  weston-debug -l >/dev/null 2>&1 && break
  kill -0 "$compositor" 2>/dev/null || fail "weston did not start (see $out/weston.log)"
  sleep 0.1
done
weston-debug -l >/dev/null 2>&1 || fail "weston does not answer on $WAYLAND_DISPLAY"

# The program's mapped top-level windows in the compositor's stacking order,
# front first: surface id and client area x1 y1 x2 y2 (its opaque region).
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
    inview && /position: \(/ { p = $0; gsub(/[^0-9]+/, " ", p); sub(/^ /, "", p); sub(/ $/, "", p); place[n] = p }
    inview && /\[opaque: / { a = $0; gsub(/[^0-9]+/, " ", a); sub(/^ /, "", a); sub(/ $/, "", a); area[n] = a }
    inview && /\[fully opaque\]/ { area[n] = place[n] }
    END { for (i = 1; i <= n; i++) print surface[i], area[i] }'
}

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
    END { for (s in parent) print s, parent[s] }' "$1"
}

# Starts the program with the given options and waits for its two windows.
# Sets name (the run's files), main and title (surfaces), front (the surface
# in front) and the client areas gx1 gy1 gx2 gy2 and tx1 ty1 tx2 ty2.
launch() {
  name=$1
  shift
  # Under the leak checker, the whole stack of each leak, to tell the
  # Wayland libraries' own (see lsan.supp).
  (cd "$assets" && QT_QPA_PLATFORM=xcb WAYLAND_DEBUG=client \
    LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0" exec "$binary" -platform wayland "$@") \
    2>"$out/$name-client.log" &
  game=$!
  for _ in $(seq 100); do
    [ "$(windows | wc -l)" -eq 2 ] && break
    kill -0 "$game" 2>/dev/null || fail "$name: the program ended (see $out/$name-client.log)"
    sleep 0.2
  done
  [ "$(windows | wc -l)" -eq 2 ] || fail "$name: no game window with the title screen"
  sleep 1
  windows >"$out/$name-windows.txt"
  parents "$out/$name-client.log" >"$out/$name-parents.txt"
  main="" title=""
  while read -r surface _; do
    parent=$(awk -v s="$surface" '$1 == s { print $2 }' "$out/$name-parents.txt")
    if [ "$parent" = "0" ]; then main=$surface; else title=$surface; titleParent=$parent; fi
  done <"$out/$name-windows.txt"
  [ -n "$main" ] || fail "$name: the game window is not a window of its own"
  [ -n "$title" ] && [ "$titleParent" = "$main" ] || fail "$name: the title screen is not transient for the game window"
  read -r front _ <"$out/$name-windows.txt"
  read -r _ gx1 gy1 gx2 gy2 < <(awk -v s="$main" '$1 == s' "$out/$name-windows.txt")
  read -r _ tx1 ty1 tx2 ty2 < <(awk -v s="$title" '$1 == s' "$out/$name-windows.txt")
  echo "$name: game window $((gx2 - gx1))x$((gy2 - gy1)) at $gx1,$gy1, title screen $((tx2 - tx1))x$((ty2 - ty1)) at $tx1,$ty1, transient for it"
  (cd "$runtime" && weston-screenshooter) || fail "$name: weston-screenshooter failed"
  mv "$runtime"/wayland-screenshot-*.png "$out/$name.png"
}

# Ends the program, which must still be running.
finish() {
  kill -0 "$game" 2>/dev/null || fail "$name: the program ended by itself"
  kill -TERM "$game"
  local status=0
  wait "$game" || status=$?
  game=""
  [ "$status" -eq 143 ] || fail "$name: exit status $status on SIGTERM, want 143"
}

# The share of a rectangle x y w h of the run's screenshot in one colour,
# give or take one step (the shuttle pictures' teal is one off the bars').
share() {
  convert "$out/$name.png" -crop "$3x$4+$1+$2" +repage -fuzz 1% -fill white -opaque "$5" \
    -fill black +opaque white -format '%[fx:mean]' info:
}
at_least() { awk -v v="$1" -v min="$2" 'BEGIN { exit !(v >= min) }'; }
want_size() { [ "$(($3 - $1))x$(($4 - $2))" = "$5" ] || fail "$name: $6 $(($3 - $1))x$(($4 - $2)), want $5"; }

# The title screen in front, black above its teal bar, at zoom z.
title_in_front() {
  local z=$1
  [ "$front" = "$title" ] || fail "$name: the title screen is not in front"
  local black bar
  black=$(share "$tx1" "$ty1" $((480 * z)) $((425 * z)) 'rgb(0,0,0)')
  bar=$(share "$tx1" $((ty1 + 425 * z)) $((480 * z)) $((30 * z)) 'rgb(0,128,128)')
  echo "$name: title screen in front, $black black above its bar, $bar teal in it"
  at_least "$black" 0.6 && at_least "$bar" 0.5 || fail "$name: the front window does not show the title screen"
}

# The game window's teal bar at zoom z, the widest part of it that the title
# screen leaves in view.
game_bar() {
  local z=$1
  local top=$((gy1 + 425 * z)) x=$gx1 width=$((gx2 - gx1)) bar
  if [ "$ty1" -lt "$gy2" ] && [ "$ty2" -gt "$top" ]; then
    local left=$(($(clamp "$tx1" "$gx1" "$gx2") - gx1))
    local right=$((gx2 - $(clamp "$tx2" "$gx1" "$gx2")))
    if [ "$left" -ge "$right" ]; then width=$left; else x=$((gx2 - right)) width=$right; fi
  fi
  if [ "$width" -lt $((40 * z)) ]; then
    echo "$name: the game window's bar lies under the title screen"
    return
  fi
  bar=$(share "$x" "$top" "$width" $((30 * z)) 'rgb(0,128,128)')
  echo "$name: $bar teal in $width columns of the game window's bar"
  at_least "$bar" 0.3 || fail "$name: the game window does not show its bar"
}
clamp() { echo $(($1 < $2 ? $2 : ($1 > $3 ? $3 : $1))); }

launch plain
want_size "$gx1" "$gy1" "$gx2" "$gy2" 480x455 "game window"
want_size "$tx1" "$ty1" "$tx2" "$ty2" 480x455 "title screen"
title_in_front 1
game_bar 1
finish

launch zoom2 --zoom 2
want_size "$gx1" "$gy1" "$gx2" "$gy2" 960x910 "game window"
want_size "$tx1" "$ty1" "$tx2" "$ty2" 960x910 "title screen"
title_in_front 2
game_bar 2
finish

# The game window is the whole screen: the largest whole zoom that fits,
# 3 (1440 x 1365), centred on black. With no seat Weston activates no
# window, and only an activation lifts a window over a full-screen one, so
# here the title screen stays behind it; it comes at the picture's zoom.
launch fullscreen --fullscreen
[ "$gx1 $gy1 $gx2 $gy2" = "0 0 2048 1536" ] || fail "$name: the game window is not the whole screen"
want_size "$tx1" "$ty1" "$tx2" "$ty2" 1440x1365 "title screen"
margin=$(share 0 0 304 1536 'rgb(0,0,0)')
bar=$(share 304 $((85 + 425 * 3)) 1440 90 'rgb(0,128,128)')
echo "$name: $margin black in the left margin, $bar teal in the bar"
at_least "$margin" 0.99 && at_least "$bar" 0.5 || fail "$name: no zoom-3 picture centred on black"
finish
echo "ended each run by SIGTERM"
