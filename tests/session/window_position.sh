#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window opens where it was closed, start after start, also when a
# message (a damaged configurations file) is shown while it is being built.
source "$(dirname "$0")/session.sh"
session_begin position
session_display
session_wm

# starts DAMAGED: POSITIONS gets the window's stored top-left corner after each
# of three starts, each closed with Ctrl+Q (as its close box) once it is up;
# DAMAGED 1 puts a damaged configurations file in its place first.
starts() {
  local damaged=$1 main box
  POSITIONS=""
  local configurations=$XDG_DATA_HOME/Tarvel/Measure.csf
  mkdir -p "$(dirname "$configurations")"
  rm -f "$configurations"
  [ "$damaged" = 1 ] && printf 'bad' >"$configurations"  # shorter than a header
  write_settings 1001=300 2001=367
  for n in 1 2 3; do
    measure_start
    if [ "$damaged" = 1 ]; then
      box=$(wait_window "Ошибка") || session_fail "start $n: the damaged file was not reported"
      xdotool windowactivate --sync "$box" 2>/dev/null
      xdotool key Return
    fi
    main=$(wait_window "Дорват") || session_fail "start $n: the window did not open"
    xdotool windowactivate --sync "$main" 2>/dev/null
    xdotool key ctrl+q
    measure_wait || session_fail "start $n: the program ended with $?"
    POSITIONS+="$(setting 1001),$(setting 2001) "
  done
}

starts 0
plain=$POSITIONS
starts 1
damaged=$POSITIONS
echo "without a message: $plain"
echo "with a message:    $damaged"
[ "$plain" = "300,367 300,367 300,367 " ] || session_fail "the window moved over plain starts"
[ "$damaged" = "300,367 300,367 300,367 " ] || session_fail "the window moved over starts with a message"
echo "PASS"
