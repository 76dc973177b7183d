# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the desktop-session tests: the real program on its own Xvfb
# display, with its own HOME, XDG folders and single-copy name, so that
# parallel runs never meet. Source it, then call session_begin.
#
#   session_begin NAME     private folders and environment; skips (77) without Xvfb
#   session_folders NAME   only the private folders and single-copy name
#   session_display [VAR]  starts an Xvfb display, its name in VAR (DISPLAY)
#   session_wm             openbox on $DISPLAY
#   session_tray           trayer (a notification area) on $DISPLAY
#   session_map_keys KEYSYM...  a keycode of its own for each keysym xdotool is to press
#   measure_start ARGS...  the program in the background; MEASURE_PID
#   wait_window NAME       waits for a viewable top-level window titled NAME, prints its id
#   wait_map_state ID STATE  waits for a window to be IsViewable or IsUnMapped
set -uo pipefail

SESSION_PIDS=()
SESSION_ROOT=""
SESSION_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

session_fail() {
  echo "FAIL: $*" >&2
  local log
  for log in "$SESSION_ROOT"/*.log; do
    [ -s "$log" ] && { echo "--- ${log##*/}:" >&2; tail -n 20 "$log" >&2; }
  done
  exit 1
}

session_end() {
  local pid
  for ((i = ${#SESSION_PIDS[@]} - 1; i >= 0; i--)); do
    pid=${SESSION_PIDS[i]}
    kill "$pid" 2>/dev/null
  done
  for pid in "${SESSION_PIDS[@]}"; do
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -9 "$pid" 2>/dev/null
  done
  if [ -n "$SESSION_ROOT" ] && [ -z "${SESSION_KEEP:-}" ]; then rm -rf "$SESSION_ROOT"; fi
}

# session_folders NAME: a HOME, XDG folders (the runtime one private) and a
# single-copy name of this run's own, removed when the script ends.
session_folders() {
  local name=$1
  SESSION_ROOT=$(mktemp -d "${TMPDIR:-/tmp}/measure-session-$name.XXXXXX")
  trap session_end EXIT
  export HOME=$SESSION_ROOT/home
  export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
  export XDG_RUNTIME_DIR=$SESSION_ROOT/runtime
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  export MEASURE_INSTANCE_NAME="session-$name-$$"
  # The programs speak the session's language; these checks read the Russian
  # texts unless a run names another (SESSION_LANGUAGE=en).
  export LANGUAGE=${SESSION_LANGUAGE:-ru}
}

session_begin() {
  local name=$1
  command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
  for tool in xdotool xwininfo xprop xclip python3; do
    command -v "$tool" >/dev/null || session_fail "$tool is not installed"
  done
  [ -x "${MEASURE:-}" ] || session_fail "MEASURE names no program: ${MEASURE:-unset}"
  session_folders "$name"
  export QT_QPA_PLATFORM=xcb
  # No session bus: the tray icon is the XEmbed one and nothing reaches the user's desktop.
  unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER WAYLAND_DISPLAY XDG_CURRENT_DESKTOP DESKTOP_SESSION
  export LC_ALL=C.UTF-8
  SETTINGS_FILE="$XDG_CONFIG_HOME/Tarvel/Dorvat 5.1.json"
}

# session_display [VAR]: starts a display of its own (Xvfb picks a free
# number) and puts its name (":N") into VAR, DISPLAY by default, exported;
# its screen is SESSION_SCREEN (WIDTHxHEIGHT, 1024x768 when unset).
# Not to be called in $(...): the server must be ended with the session.
session_display() {
  local var=${1:-DISPLAY} fifo=$SESSION_ROOT/display.$RANDOM number
  mkfifo "$fifo"
  # -noreset: by default the server resets each time its last client goes,
  # and a program connecting in that moment is refused ("could not connect
  # to display"): the test starting it a moment after its ready check has
  # ended would fail now and then.
  Xvfb -displayfd 3 -screen 0 "${SESSION_SCREEN:-1024x768}x24" -nolisten tcp -noreset 3>"$fifo" >>"$SESSION_ROOT/xvfb.log" 2>&1 &
  SESSION_PIDS+=($!)
  read -r -t 30 number <"$fifo" || session_fail "Xvfb did not start"
  rm -f "$fifo"
  printf -v "$var" ':%s' "$number"
  export "${var?}"
  # Ready once a client gets through: on a loaded machine the first
  # connections to a display just started can fail.
  for _ in $(seq 1 400); do
    DISPLAY=":$number" xprop -root _NET_SUPPORTED >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  session_fail "display :$number takes no connections"
}

session_wm() {
  command -v openbox >/dev/null || session_fail "openbox is not installed"
  local attempt pid
  # Now and then openbox cannot open a display that was just started and
  # ends at once: it is started again.
  for attempt in 1 2 3; do
    echo "openbox on $DISPLAY, start $attempt" >>"$SESSION_ROOT/openbox.log"
    openbox --sm-disable >>"$SESSION_ROOT/openbox.log" 2>&1 &
    pid=$!
    SESSION_PIDS+=($pid)
    # Up to 20 s: the whole suite may run beside it.
    for _ in $(seq 1 400); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
  done
  session_fail "openbox did not start"
}

# session_map_keys KEYSYM...: keys the keyboard lacks (Cyrillic letters for
# mnemonics) get keycodes of their own on $DISPLAY, so that no press of them
# is lost (see map_keys.py).
session_map_keys() {
  python3 "$SESSION_LIB/map_keys.py" "$@" || session_fail "could not map keys for $*"
}

# Whether a notification area owns the tray selection of screen 0.
tray_owned() {
  python3 - <<'PY'
import ctypes, ctypes.util, sys
x = ctypes.CDLL(ctypes.util.find_library("X11"))
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XInternAtom.restype = ctypes.c_ulong
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XGetSelectionOwner.restype = ctypes.c_ulong
d = x.XOpenDisplay(None)
sys.exit(0 if d and x.XGetSelectionOwner(d, x.XInternAtom(d, b"_NET_SYSTEM_TRAY_S0", 0)) else 1)
PY
}

session_tray() {
  command -v trayer >/dev/null || session_fail "trayer is not installed"
  local attempt pid
  for attempt in 1 2 3; do
    echo "trayer on $DISPLAY, start $attempt" >>"$SESSION_ROOT/trayer.log"
    trayer --edge bottom --align right --widthtype request --expand false >>"$SESSION_ROOT/trayer.log" 2>&1 &
    pid=$!
    SESSION_PIDS+=($pid)
    for _ in $(seq 1 400); do
      tray_owned && return 0
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
  done
  session_fail "trayer did not start"
}

measure_start() {
  # With job control on, a background program gets SIGINT as a terminal's
  # Ctrl+C gives it, not ignored as in a plain script's background job.
  set -m
  "$MEASURE" "$@" >>"$SESSION_ROOT/measure.log" 2>&1 &
  set +m
  MEASURE_PID=$!
  SESSION_PIDS+=($MEASURE_PID)
}

# Waits up to 20 s for the program to end; its exit status, or 124.
measure_wait() {
  local pid=${1:-$MEASURE_PID}
  for _ in $(seq 1 400); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      return $?
    fi
    sleep 0.05
  done
  return 124
}

# Prints the ids of the viewable top-level windows titled exactly NAME.
windows_named() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null
}

wait_window() {
  local id
  for _ in $(seq 1 400); do
    id=$(windows_named "$1" | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}

map_state() {
  xwininfo -id "$1" 2>/dev/null | awk '/Map State/ {print $3}'
}

# wait_map_state ID STATE: waits up to 10 s for the window's map state to be
# STATE (IsViewable, IsUnMapped).
wait_map_state() {
  for _ in $(seq 1 200); do
    [ "$(map_state "$1")" = "$2" ] && return 0
    sleep 0.05
  done
  return 1
}

# Prints a value of the settings file (jq-free: the file is flat JSON).
setting() {
  python3 -c 'import json,sys; v=json.load(open(sys.argv[1])).get(sys.argv[2]); print("" if v is None else v)' \
    "$SETTINGS_FILE" "$1"
}

# Writes a settings file of the current version with the given number values
# ("name=value" each), so that a test starts from a known state.
write_settings() {
  mkdir -p "$(dirname "$SETTINGS_FILE")"
  python3 - "$SETTINGS_FILE" "$@" <<'EOF'
import json, os, sys
values = {"version": os.environ["MEASURE_VERSION"]}
for pair in sys.argv[2:]:
    name, value = pair.split("=", 1)
    values[name] = int(value) if value.lstrip("-").isdigit() else value
json.dump(values, open(sys.argv[1], "w"), ensure_ascii=False)
EOF
}
