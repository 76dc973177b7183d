#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a session sends at logout (SIGTERM), a lost terminal (SIGHUP) and
# Ctrl+C (SIGINT) end the program as its close box does: the typed text and
# the window's place are written, and the exit status is 0. Also while the
# window is hidden in the tray or a dialog of its own is open.
source "$(dirname "$0")/session.sh"
session_begin signals
session_display
session_wm
session_tray

failures=0
# case NAME SIGNAL TEXT X Y [then]: types TEXT, moves the window to X Y,
# then does what `then` says (nothing, hide, search), sends SIGNAL.
run_case() {
  local name=$1 signal=$2 text=$3 x=$4 y=$5 then=${6:-}
  write_settings 1001=40 2001=40
  measure_start
  local main
  main=$(wait_window "Дорват") || session_fail "$name: the window did not open"
  xdotool windowmove --sync "$main" "$x" "$y"
  # Keys through the XTEST extension to the active window: events sent to a
  # window id can stay pending and reach the next program that gets focus.
  xdotool windowactivate --sync "$main" 2>/dev/null
  xdotool key ctrl+a
  xdotool type "$text"
  xdotool key ctrl+a
  # The program answers for the selection only once it has read every
  # earlier event, the move and the keys: then the signal finds them done.
  local selected=""
  for _ in $(seq 1 200); do
    selected=$(timeout 2 xclip -o -selection primary 2>/dev/null)
    [ "$selected" = "$text" ] && break
    sleep 0.05
  done
  [ "$selected" = "$text" ] || session_fail "$name: the typed text did not reach the window ('$selected')"
  case "$then" in
    hide)
      xdotool key Escape
      wait_map_state "$main" IsUnMapped || session_fail "$name: Esc did not hide the window"
      ;;
    search)
      xdotool key ctrl+f
      wait_window "Поиск меры" >/dev/null || session_fail "$name: the search window did not open"
      ;;
  esac
  kill -s "$signal" "$MEASURE_PID"
  measure_wait
  local status=$? stored
  stored="$(setting "1001") $(setting "2001")"
  # The stored place is the frame's, where the window manager put it.
  if [ $status -ne 0 ] || [ "$(setting "String 1")" != "$text" ] || [ "$stored" != "$x $y" ]; then
    echo "$name: exit status $status, text '$(setting "String 1")' (typed '$text'), place '$stored' (moved to '$x $y')"
    failures=$((failures + 1))
  else
    echo "$name: written, status 0"
  fi
}

run_case "SIGTERM" TERM 41 200 150
run_case "SIGHUP" HUP 42 260 170
run_case "SIGINT" INT 43 300 190
run_case "SIGTERM, hidden in the tray" TERM 44 220 160 hide
run_case "SIGTERM, search window open" TERM 45 240 180 search

[ $failures -eq 0 ] || session_fail "$failures of 5 ends lost the state"
echo "PASS"
