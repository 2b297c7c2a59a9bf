# What the end-to-end tests under X share (sourced): a window manager, the
# program's windows and screenshots of them.

# Ends what the session started: the window manager, the program ($game)
# and the private runtime folder, those of them that exist.
end_session() {
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null
  [ -n "${runtime:-}" ] && rm -rf "$runtime"
  return 0
}

# Starts openbox and waits until it manages the screen: the windows must be
# mapped under the window manager, not before it runs. Sets wm to its pid;
# everything the session started ends with the script.
start_window_manager() {
  [ -n "${DISPLAY:-}" ] || { echo "no X display; run under xvfb-run" >&2; exit 1; }
  openbox >/dev/null 2>&1 &
  wm=$!
  trap end_session EXIT
  for _ in $(seq 50); do
    wmctrl -m >/dev/null 2>&1 && break
    sleep 0.1
  done
}

# Starts a test's session from its arguments, <orvel binary> <folder with
# the tile sheet> <output folder>: sets binary, assets and out (made if
# missing), starts the window manager and gives the session a private
# runtime folder.
begin_session() {
  binary=$1
  assets=$2
  out=$3
  mkdir -p "$out"
  start_window_manager
  use_private_runtime_dir
}

# A screenshot of window $1 into $2...; the X server may not serve a window
# that is being mapped.
shot() {
  for _ in 1 2 3 4 5; do import -window "$1" "${@:2}" 2>/dev/null && return 0; sleep 0.2; done
  echo "FAIL: cannot take a screenshot of window $1" >&2
  return 1
}

# The window that has the focus; a window manager that is still starting
# may not name one at once.
active_window() {
  for _ in $(seq 25); do
    xdotool getactivewindow 2>/dev/null && return 0
    sleep 0.2
  done
  echo "FAIL: no window has the focus" >&2
  return 1
}

# The program's shown windows: the game window and the title screen.
visible_windows() { xdotool search --onlyvisible --name '^Orvel ver1\.1$' 2>/dev/null || true; }

# A window's client area as WxH+X,Y in screen pixels.
geometry() { xdotool getwindowgeometry "$1" | tr -d '\n' | sed 's/.*Position: \([0-9-]*,[0-9-]*\).*Geometry: \([0-9x]*\).*/\2+\1/'; }
# Its size alone, WxH.
size() { geometry "$1" | cut -d+ -f1; }
# Waits up to 5 s for window $2, read by $1 (geometry or size), to be $3;
# fails, saying $4, if it never is.
wait_reading() {
  for _ in $(seq 25); do
    [ "$("$1" "$2")" = "$3" ] && return 0
    sleep 0.2
  done
  fail "$4: window is $(geometry "$2"), want $3"
}
# Waits for window $1 to be $2 (WxH+X,Y), or to be $2 in size (WxH); fails saying $3.
wait_geometry() { wait_reading geometry "$@"; }
wait_size() { wait_reading size "$@"; }

# Waits up to 5 s for the program ($game), whose window was closed, to end,
# then sets status to how it ended; false if it goes on.
game_ended() {
  for _ in $(seq 25); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$game" 2>/dev/null && return 1
  status=0
  wait "$game" || status=$?
  game=""
}

# A desktop session has a private runtime folder; without one Qt says so on
# stderr. Sets runtime to the folder made, for the caller to remove.
use_private_runtime_dir() {
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    runtime=$XDG_RUNTIME_DIR
  fi
}

# Waits until the program shows $1 windows, looking $2 times (50 if not
# given) 0.2 s apart; false if it never does.
wait_for_windows() {
  for _ in $(seq "${2:-50}"); do
    [ "$(visible_windows | wc -l)" -eq "$1" ] && return 0
    sleep 0.2
  done
  return 1
}
