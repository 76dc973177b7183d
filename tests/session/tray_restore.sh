#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With a real notification area (trayer) and window manager (openbox): a left
# click on the icon hides the window, the next one brings it back restored and
# active; so does a second start while the window is hidden. Every time.
source "$(dirname "$0")/session.sh"
session_begin tray
session_display
session_wm
session_tray

CLICKS=${TRAY_CLICKS:-50}
STARTS=${TRAY_STARTS:-12}
ICONIFIES=${TRAY_ICONIFIES:-10}

measure_start
main=$(wait_window "Дорват") || session_fail "the window did not open"
icon=""
for _ in $(seq 1 100); do
  for w in $(xdotool search --onlyvisible --class measure 2>/dev/null); do
    [ "$w" = "$main" ] || icon=$w
  done
  [ -n "$icon" ] && break
  sleep 0.05
done
[ -n "$icon" ] || session_fail "no tray icon was embedded"
read -r iw ih < <(xwininfo -id "$icon" | awk '/Width/ {w = $2} /Height/ {h = $2} END {print w, h}')

# Clicks fall by turns on two points further apart than the double-click
# distance, so that no click is taken as the second half of a double click
# and the test need not wait out the double-click time.
corner=0
click_icon() {
  corner=$((1 - corner))
  if [ $corner -eq 1 ]; then
    xdotool mousemove --window "$icon" 2 2 click 1
  else
    xdotool mousemove --window "$icon" $((iw - 3)) $((ih - 3)) click 1
  fi
}

wait_hidden() { wait_map_state "$main" IsUnMapped; }

restored_now() { [ "$(map_state "$main")" = IsViewable ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$main" ]; }

# Waits up to 10 s for the window to come back restored and active, then
# checks, once the window manager has answered, that it stays so.
wait_restored() {
  local i
  for i in $(seq 1 200); do
    restored_now && break
    sleep 0.05
  done
  sleep 0.25
  restored_now
}

# After a failed try: click until the window is back, so the next try starts alike.
recover() {
  for _ in 1 2 3 4; do
    [ "$(map_state "$main")" = IsViewable ] && return 0
    sleep 0.5
    click_icon
    sleep 0.5
  done
  session_fail "the window could not be brought back at all"
}

by_click=0
for n in $(seq 1 "$CLICKS"); do
  click_icon
  wait_hidden || { echo "try $n: the click did not hide the window"; recover; continue; }
  click_icon
  if wait_restored; then
    by_click=$((by_click + 1))
  else
    echo "try $n by the icon: $(map_state "$main"), active $(xdotool getactivewindow 2>/dev/null)"
    recover
  fi
done

by_start=0
for n in $(seq 1 "$STARTS"); do
  click_icon
  wait_hidden || { echo "start $n: the click did not hide the window"; recover; continue; }
  "$MEASURE" >>"$SESSION_ROOT/second.log" 2>&1
  status=$?
  [ $status -eq 0 ] || echo "start $n: the second copy ended with $status"
  if wait_restored && [ $status -eq 0 ]; then
    by_start=$((by_start + 1))
  else
    echo "start $n: $(map_state "$main"), active $(xdotool getactivewindow 2>/dev/null)"
    recover
  fi
done

# Minimised by the window manager (the title bar's button), the window hides
# into the tray and comes back from it the same way.
after_iconify=0
for n in $(seq 1 "$ICONIFIES"); do
  xdotool windowminimize "$main"
  wait_hidden || { echo "iconify $n: the window was not hidden"; recover; continue; }
  click_icon
  if wait_restored; then
    after_iconify=$((after_iconify + 1))
  else
    echo "iconify $n: $(map_state "$main"), active $(xdotool getactivewindow 2>/dev/null)"
    recover
  fi
done

echo "restored by the icon $by_click of $CLICKS, by a second start $by_start of $STARTS," \
  "after minimising $after_iconify of $ICONIFIES"
kill -0 "$MEASURE_PID" 2>/dev/null || session_fail "the program ended"
[ $by_click -eq "$CLICKS" ] && [ $by_start -eq "$STARTS" ] && [ $after_iconify -eq "$ICONIFIES" ] || session_fail "the window did not always come back"
echo "PASS"
