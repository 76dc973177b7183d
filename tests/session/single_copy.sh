#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One copy per user and display: a start on a second display opens a window
# there; a start on the first display brings the first copy's window back and
# ends; a copy that sees another runtime folder neither reaches nor removes
# the first one's socket.
source "$(dirname "$0")/session.sh"
session_begin single
# The runtime folder is the session's own, so the program's own name is used.
unset MEASURE_INSTANCE_NAME
session_display A
session_display B
export DISPLAY=$A
session_wm
session_tray
DISPLAY=$B session_wm

# on DISPLAY CMD...: a command on that display.
on() {
  local display=$1
  shift
  DISPLAY=$display "$@"
}

measure_start
first=$MEASURE_PID
main=$(wait_window "Дорват") || session_fail "the first copy's window did not open"

# A start on the second display opens a window there.
DISPLAY=$B measure_start
second=$MEASURE_PID
on "$B" wait_window "Дорват" >/dev/null || session_fail "a start on another display opened no window there"
kill -0 "$second" 2>/dev/null || session_fail "the copy on the second display ended"

# A start on the first display brings the first window back and ends.
hide_first() {
  on "$A" xdotool windowactivate --sync "$main" 2>/dev/null
  on "$A" xdotool key Escape
  wait_map_state "$main" IsUnMapped || session_fail "Esc did not hide the first window"
}
back_first() { wait_map_state "$main" IsViewable; }
hide_first
timeout 10 "$MEASURE" >>"$SESSION_ROOT/measure.log" 2>&1
status=$?
[ $status -eq 0 ] || session_fail "the second start on the first display ended with $status"
back_first || session_fail "a second start on the first display did not bring the first window back"
[ "$(windows_named "Дорват" | wc -l)" -eq 1 ] || session_fail "two windows on the first display"

# The socket and its lock lie together in the private runtime folder.
sockets=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s | wc -l)
locks=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name '*.lock' | wc -l)
[ "$sockets" -eq 2 ] && [ "$locks" -eq 2 ] ||
  session_fail "expected two sockets and two locks in the runtime folder, found $sockets and $locks"

# A copy with another runtime folder is another session's: it runs, and the
# first copy stays reachable through its own folder.
other=$SESSION_ROOT/other-runtime
mkdir -m 700 "$other"
XDG_RUNTIME_DIR=$other measure_start
third=$MEASURE_PID
for _ in $(seq 1 100); do [ "$(windows_named "Дорват" | wc -l)" -eq 2 ] && break; sleep 0.05; done
[ "$(windows_named "Дорват" | wc -l)" -eq 2 ] || session_fail "a copy with another runtime folder opened no window"
hide_first
timeout 10 "$MEASURE" >>"$SESSION_ROOT/measure.log" 2>&1
status=$?
[ $status -eq 0 ] || session_fail "a start after the other-folder copy ended with $status"
back_first || session_fail "the first copy could no longer be reached: its socket was taken"
for pid in "$first" "$second" "$third"; do
  kill -0 "$pid" 2>/dev/null || session_fail "copy $pid ended"
done
echo "PASS"
