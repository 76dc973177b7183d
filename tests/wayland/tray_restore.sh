#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under sway with a panel's StatusNotifierWatcher on a private session bus:
# the converter's tray icon is a StatusNotifierItem; a click on it (the
# panel's Activate call) hides the window, the next brings it back, every time.
source "$(dirname "$0")/compositor.sh"
wl_begin tray
[ -x "${SNI_WATCHER:-}" ] || wl_fail "SNI_WATCHER names no program"
command -v gdbus >/dev/null || wl_fail "gdbus is not installed"
wl_sway
wl_dbus
wl_start watcher "$SNI_WATCHER"
log=$WL_ROOT/$(basename "$SNI_WATCHER").log
for _ in $(seq 1 200); do grep -q '^ready' "$log" 2>/dev/null && break; sleep 0.05; done
grep -q '^ready' "$log" || wl_fail "the watcher did not start"

wl_start first "$MEASURE"
wl_wait_app example.tarvel.measure || wl_fail "the converter's window did not open"
item=""
for _ in $(seq 1 200); do
  item=$(awk '/^item / {print $2, $3; exit}' "$log")
  [ -n "$item" ] && break
  sleep 0.05
done
[ -n "$item" ] || wl_fail "the converter registered no StatusNotifierItem"
read -r service path <<<"$item"
status=$(wl_run gdbus call --session --dest "$service" --object-path "$path" \
  --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem Status)
[ "$status" = "(<'Active'>,)" ] || wl_fail "the item is not active: $status"

click() {
  wl_run gdbus call --session --dest "$service" --object-path "$path" \
    --method org.kde.StatusNotifierItem.Activate 0 0 >/dev/null || wl_fail "the item took no click"
}
shown() { wl_windows | grep -q '^example.tarvel.measure '; }
wait_shown() {
  for _ in $(seq 1 100); do
    if [ "$1" = yes ] && shown; then return 0; fi
    if [ "$1" = no ] && ! shown; then return 0; fi
    sleep 0.05
  done
  return 1
}

for round in 1 2 3 4 5; do
  click
  wait_shown no || wl_fail "round $round: a click on the icon did not hide the window"
  click
  wait_shown yes || wl_fail "round $round: the next click did not bring the window back"
  wl_wait_focus example.tarvel.measure || wl_fail "round $round: the window came back without the focus"
done
# Hidden in the tray, a second start brings it back too.
click
wait_shown no || wl_fail "a click did not hide the window"
wl_run timeout 10 "$MEASURE" >>"$WL_ROOT/second.log" 2>&1 || wl_fail "the second start failed"
wait_shown yes || wl_fail "a second start did not bring the hidden window back"
wl_shot restored
kill -0 "$first" 2>/dev/null || wl_fail "the converter ended"
echo "PASS: hidden and restored through the StatusNotifierItem"
