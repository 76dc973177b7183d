#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A settings file that cannot be written at exit, on a full file system (a
# tmpfs of 16 KB in a mount namespace of its own): the user is told, in a box
# at a normal close and on standard error at a session's end, the program
# ends with a failure status, the old file stays as it was and no temporary
# file is left beside it.
if [ -z "${FULL_DISK_NAMESPACE:-}" ]; then
  unshare -rm true 2>/dev/null || { echo "SKIP: no mount namespace (unshare -rm)"; exit 77; }
  FULL_DISK_NAMESPACE=1 exec unshare -rm bash "$0" "$@"
fi
source "$(dirname "$0")/session.sh"
session_begin full
session_display
session_wm

folder=$(dirname "$SETTINGS_FILE")
mkdir -p "$folder"
mount -t tmpfs -o size=16k,mode=0700 tmpfs "$folder" || session_fail "no tmpfs could be mounted"
trap 'umount -l "$folder" 2>/dev/null; session_end' EXIT
write_settings "String 1=7.5" "Number of sign digits=4"
before=$SESSION_ROOT/before.json
cp "$SETTINGS_FILE" "$before"
# The rest of the file system filled up.
dd if=/dev/zero of="$folder/filler" bs=1k count=64 2>/dev/null
[ "$(df --output=avail "$folder" | tail -1 | tr -d ' ')" -eq 0 ] || session_fail "the tmpfs is not full"

check_left() {
  cmp -s "$SETTINGS_FILE" "$before" || session_fail "$1: the old settings file was changed"
  local left
  left=$(cd "$folder" && ls -A | sort | tr '\n' ' ')
  [ "$left" = "Dorvat 5.1.json filler " ] || session_fail "$1: left beside the file: $left"
}

# A session's end: a line on standard error and status 1, no box.
: >"$SESSION_ROOT/measure.log"
measure_start
main=$(wait_window "Дорват") || session_fail "no window opened"
kill -TERM "$MEASURE_PID"
measure_wait
status=$?
[ $status -eq 1 ] || session_fail "a failed write at a session's end ended with $status"
grep -q "^measure: Не удалось записать файл настроек" "$SESSION_ROOT/measure.log" ||
  session_fail "a failed write at a session's end was not said on standard error"
check_left "a session's end"

# A normal close: a box, then status 1.
: >"$SESSION_ROOT/measure.log"
measure_start
main=$(wait_window "Дорват") || session_fail "no window opened"
# The window manager's close, as its title bar button gives: a key would go
# to whichever window a loaded machine had focused by then.
wmctrl -i -c "$main" || session_fail "the window manager could not close the window"
box=""
for _ in $(seq 1 200); do
  box=$(windows_named "Дорват" | grep -vx "$main" | head -1)
  [ -n "$box" ] && break
  sleep 0.05
done
[ -n "$box" ] || session_fail "a failed write at a normal close showed no box"
[ -n "${FULL_DISK_SHOT:-}" ] && import -window root "$FULL_DISK_SHOT"
kill -0 "$MEASURE_PID" 2>/dev/null || session_fail "the program ended before its box was answered"
xdotool windowactivate --sync "$box" 2>/dev/null
xdotool key Return
measure_wait
status=$?
[ $status -eq 1 ] || session_fail "a failed write at a normal close ended with $status"
check_left "a normal close"
echo "PASS"
