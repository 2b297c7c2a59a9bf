# Sourced by the benchmark scripts: a private X server on a display number
# the server picks itself, large enough for the game window at scale 3 and
# kept running when its last client leaves; and the cleanup of every process
# the script starts.

started=()  # the processes this script started and has not ended yet

# Ends some of the processes this script started, by their ids.
stop() {
  local pid kept=() i
  for pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  for i in "${started[@]}"; do
    [[ " $* " == *" $i "* ]] || kept+=("$i")
  done
  started=("${kept[@]}")
}
# Ends all of them, newest first.
stop_started() {
  local i
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do stop "${started[i]}"; done
}
trap stop_started EXIT

# Starts the X server and sets DISPLAY and xvfb_pid.
start_xvfb() {
  local number
  number=$(mktemp)
  Xvfb -displayfd 3 -screen 0 2048x1536x24 -nolisten tcp -noreset 3>"$number" >/dev/null 2>&1 &
  xvfb_pid=$!
  started+=("$xvfb_pid")
  for _ in $(seq 100); do
    [ -s "$number" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$number" ] || { rm -f "$number"; echo "cannot start Xvfb" >&2; return 1; }
  export DISPLAY=":$(tr -d '\n' <"$number")"
  rm -f "$number"
}
