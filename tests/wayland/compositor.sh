# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the Wayland tests: a headless compositor (sway, or weston) of the
# run's own, with its own runtime folder, HOME and XDG folders, and the
# programs on it. sway refuses to run as root: a run as root starts the
# compositor and every client under an unprivileged uid. Source it, then
# call wl_begin.
#
#   wl_begin NAME          private folders; skips (77) when sway is absent
#   wl_sway                sway headless, `focus_on_window_activation focus`
#   wl_weston              weston headless (no data control)
#   wl_dbus                a private session bus for the clients
#   wl_run CMD...          a command as the session's user, in its environment
#   wl_start VAR CMD...    the same in the background, its pid in VAR
#   wl_app_focused APP_ID  whether sway's tree marks that window focused
#   wl_wait_app APP_ID     waits for a window of that app id
#   wl_shot NAME           a screenshot (grim) into the run's folder, kept in $WL_SHOTS when set
set -uo pipefail

WL_PIDS=()
WL_ROOT=""
WL_ENV=()
WL_UID=$(id -u)

wl_fail() {
  echo "FAIL: $*" >&2
  local log
  for log in "$WL_ROOT"/*.log; do
    [ -s "$log" ] && { echo "--- ${log##*/}:" >&2; tail -n 15 "$log" >&2; }
  done
  exit 1
}

# The clients end before the compositor they are connected to: last started, first ended.
wl_end() {
  local pid
  for ((i = ${#WL_PIDS[@]} - 1; i >= 0; i--)); do
    pid=${WL_PIDS[i]}
    kill "$pid" 2>/dev/null || continue
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -9 "$pid" 2>/dev/null
  done
  if [ -n "$WL_ROOT" ] && [ -z "${WL_KEEP:-}" ]; then rm -rf "$WL_ROOT"; fi
}

# A checkout inside a private folder (mktemp -d makes it 0700, and CI may
# clone into one) is out of nobody's reach: the programs then run from links
# in the run's own folder, the same files (copies where the folders are on
# different file systems).
wl_reach_programs() {
  local var dir=$WL_ROOT/bin
  mkdir -p "$dir"
  # The sanitizers' leak suppressions are read by the programs too.
  local supp=${LSAN_OPTIONS:-}
  if [[ $supp == *suppressions=* ]]; then
    supp=${supp#*suppressions=}
    supp=${supp%%:*}
    if [ -f "$supp" ]; then
      cp "$supp" "$dir/lsan.supp" && chmod a+r "$dir/lsan.supp"
      LSAN_OPTIONS=${LSAN_OPTIONS//"$supp"/"$dir/lsan.supp"}
    fi
  fi
  setpriv --reuid="$WL_UID" --regid="$WL_UID" --clear-groups test -x "$MEASURE" && return 0
  for var in MEASURE BEARING TANKCALC ACTIVATION_TOKEN SNI_WATCHER; do
    [ -x "${!var:-}" ] || continue
    ln -f "${!var}" "$dir/" 2>/dev/null || cp "${!var}" "$dir/" ||
      wl_fail "uid $WL_UID cannot reach ${!var}, and it could not be copied"
    printf -v "$var" '%s' "$dir/${!var##*/}"
  done
}

wl_begin() {
  local name=$1
  command -v sway >/dev/null || { echo "SKIP: sway is not installed"; exit 77; }
  for tool in swaymsg wl-copy wl-paste python3 setpriv; do
    command -v "$tool" >/dev/null || wl_fail "$tool is not installed"
  done
  [ -x "${MEASURE:-}" ] || wl_fail "MEASURE names no program: ${MEASURE:-unset}"
  WL_ROOT=$(mktemp -d "${TMPDIR:-/tmp}/measure-wayland-$name.XXXXXX")
  trap wl_end EXIT
  mkdir -p "$WL_ROOT/home/.config" "$WL_ROOT/home/.local/share" "$WL_ROOT/home/.cache" "$WL_ROOT/runtime"
  chmod 700 "$WL_ROOT/runtime"
  # As root: the whole session belongs to nobody, who must reach the programs.
  if [ "$WL_UID" -eq 0 ]; then
    WL_UID=65534
    chown -R "$WL_UID:$WL_UID" "$WL_ROOT"
    wl_reach_programs
  fi
  WL_RUNTIME=$WL_ROOT/runtime
  SETTINGS_FILE="$WL_ROOT/home/.config/Tarvel/Dorvat 5.1.json"
  WL_ENV=(HOME="$WL_ROOT/home" XDG_RUNTIME_DIR="$WL_RUNTIME" XDG_CONFIG_HOME="$WL_ROOT/home/.config"
    XDG_DATA_HOME="$WL_ROOT/home/.local/share" XDG_CACHE_HOME="$WL_ROOT/home/.cache" PATH="$PATH"
    LC_ALL=C.UTF-8 MEASURE_INSTANCE_NAME="wayland-$name-$$"
    # The programs speak the session's language; these checks read the Russian texts.
    LANGUAGE="${SESSION_LANGUAGE:-ru}")
  # The sanitizer builds' options reach the programs too. Leaks are traced
  # through the system's libraries (no frame pointers there), so that those
  # Qt's Wayland plugin keeps to the end are told by their frames
  # (tools/lsan.supp) from the program's own.
  local var
  for var in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [ -n "${!var:-}" ] && WL_ENV+=("$var=${!var}")
  done
  [ -n "${ASAN_OPTIONS:-}" ] && WL_ENV+=("ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0")
  wl_run test -x "$MEASURE" || wl_fail "uid $WL_UID cannot run $MEASURE"
}

# wl_command CMD...: the command line that runs CMD as the session's user,
# in its environment, in WL_CMD.
wl_command() {
  if [ "$(id -u)" -eq 0 ]; then
    WL_CMD=(setpriv --reuid="$WL_UID" --regid="$WL_UID" --clear-groups env -i "${WL_ENV[@]}" "$@")
  else
    WL_CMD=(env -i "${WL_ENV[@]}" "$@")
  fi
}

wl_run() {
  local WL_CMD
  wl_command "$@"
  "${WL_CMD[@]}"
}

# wl_start VAR CMD...: in the background, output in $WL_ROOT/<program>.log;
# VAR gets the program's own pid (setpriv and env exec it).
wl_start() {
  local var=$1 WL_CMD
  shift
  wl_command "$@"
  "${WL_CMD[@]}" >>"$WL_ROOT/$(basename "$1").log" 2>&1 &
  WL_PIDS+=($!)
  printf -v "$var" '%s' "$!"
}

# The Wayland socket the compositor made, once it takes connections.
wl_wait_socket() {
  local pid=$1 socket
  for _ in $(seq 1 400); do
    socket=$(find "$WL_RUNTIME" -maxdepth 1 -type s -name 'wayland-*' -printf '%f\n' 2>/dev/null | head -1)
    [ -n "$socket" ] && { echo "$socket"; return 0; }
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

wl_sway() {
  cat >"$WL_ROOT/sway.conf" <<'CONF'
output HEADLESS-1 resolution 1280x800
# As GNOME and Plasma do with a valid token: the window comes forward.
focus_on_window_activation focus
CONF
  [ "$(id -u)" -eq 0 ] && chown "$WL_UID" "$WL_ROOT/sway.conf"
  local pid socket
  WL_ENV+=(WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman)
  wl_start pid sway -c "$WL_ROOT/sway.conf"
  socket=$(wl_wait_socket "$pid") || wl_fail "sway did not start"
  WL_ENV+=(WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland)
  for _ in $(seq 1 400); do
    local ipc
    ipc=$(find "$WL_RUNTIME" -maxdepth 1 -type s -name 'sway-ipc.*' | head -1)
    if [ -n "$ipc" ] && wl_run env SWAYSOCK="$ipc" swaymsg -t get_outputs >/dev/null 2>&1; then
      WL_ENV+=(SWAYSOCK="$ipc")
      return 0
    fi
    sleep 0.05
  done
  wl_fail "sway takes no IPC requests"
}

wl_weston() {
  command -v weston >/dev/null || wl_fail "weston is not installed"
  local pid socket
  wl_start pid weston --backend=headless-backend.so --width=1280 --height=800 --socket=wayland-weston --idle-time=0
  socket=$(wl_wait_socket "$pid") || wl_fail "weston did not start"
  WL_ENV+=(WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland)
}

wl_dbus() {
  local pid
  wl_start pid dbus-daemon --session --nofork --nopidfile --address="unix:path=$WL_RUNTIME/bus"
  for _ in $(seq 1 200); do
    [ -S "$WL_RUNTIME/bus" ] && { WL_ENV+=(DBUS_SESSION_BUS_ADDRESS="unix:path=$WL_RUNTIME/bus"); return 0; }
    sleep 0.05
  done
  wl_fail "the session bus did not start"
}

# The windows of sway's tree: "APP_ID FOCUSED NAME" a line.
wl_windows() {
  wl_run swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("app_id") is not None:
        print(node["app_id"], "true" if node.get("focused") else "false", node.get("name") or "")
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}

wl_app_focused() { wl_windows | grep -q "^$1 true"; }

wl_wait_app() {
  for _ in $(seq 1 400); do
    wl_windows | grep -q "^$1 " && return 0
    sleep 0.05
  done
  return 1
}

# wl_wait_focus APP_ID [true|false]: up to 5 s for the window to be (or not be) focused.
wl_wait_focus() {
  local want=${2:-true}
  for _ in $(seq 1 100); do
    wl_windows | grep -q "^$1 $want" && return 0
    sleep 0.05
  done
  return 1
}

wl_shot() {
  command -v grim >/dev/null || return 0
  wl_run grim "$WL_RUNTIME/$1.png" 2>>"$WL_ROOT/grim.log" || return 0
  [ -n "${WL_SHOTS:-}" ] && cp "$WL_RUNTIME/$1.png" "$WL_SHOTS/"
  return 0
}

write_settings() {
  mkdir -p "$(dirname "$SETTINGS_FILE")"
  python3 - "$SETTINGS_FILE" "$@" <<'PY'
import json, os, sys
values = {"version": os.environ["MEASURE_VERSION"]}
for pair in sys.argv[2:]:
    name, value = pair.split("=", 1)
    values[name] = int(value) if value.lstrip("-").isdigit() else value
json.dump(values, open(sys.argv[1], "w"), ensure_ascii=False)
PY
  [ "$(id -u)" -eq 0 ] && chown -R "$WL_UID:$WL_UID" "$WL_ROOT/home/.config"
  return 0
}
