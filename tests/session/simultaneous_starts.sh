#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ten copies started at the same moment: one stays with its window, the nine
# others hand their start to it and end with status 0.
source "$(dirname "$0")/session.sh"
session_begin burst
session_display
session_wm
write_settings

pids=()
for _ in $(seq 1 10); do
  measure_start
  pids+=("$MEASURE_PID")
done
wait_window "Дорват" >/dev/null || session_fail "no window opened"

# Up to 20 s for the nine to end, then a moment for a late window to show.
running() {
  local pid n=0
  for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && n=$((n + 1)); done
  echo "$n"
}
for _ in $(seq 1 400); do [ "$(running)" -le 1 ] && break; sleep 0.05; done
sleep 1
windows=$(windows_named "Дорват" | wc -l)
left=$(running)
echo "ten starts: $windows window(s), $left copy(ies) running"
[ "$windows" -eq 1 ] || session_fail "ten starts at once opened $windows windows"
[ "$left" -eq 1 ] || session_fail "$left copies still run"
for pid in "${pids[@]}"; do
  kill -0 "$pid" 2>/dev/null && continue
  wait "$pid"
  status=$?
  [ $status -eq 0 ] || session_fail "a copy that handed over ended with $status"
done
echo "PASS"
