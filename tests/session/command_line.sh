#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line of the real program: "/rc" deletes the settings only as an
# argument of its own, never as part of a file name; --help and --version
# answer without a display.
source "$(dirname "$0")/session.sh"
session_begin args
session_display
session_wm

# --help and --version need no display and open no window.
help=$(DISPLAY= WAYLAND_DISPLAY= timeout 10 "$MEASURE" --help) || session_fail "--help did not end with 0"
grep -q '^Использование:' <<<"$help" || session_fail "--help printed no usage: $help"
grep -q '/rc' <<<"$help" && grep -q '/noreg' <<<"$help" || session_fail "--help names neither /rc nor /noreg"
short=$(DISPLAY= WAYLAND_DISPLAY= timeout 10 "$MEASURE" -h) || session_fail "-h did not end with 0"
[ "$short" = "$help" ] || session_fail "-h printed something else than --help: $short"
version=$(DISPLAY= WAYLAND_DISPLAY= timeout 10 "$MEASURE" --version) || session_fail "--version did not end with 0"
[[ $version =~ ^measure\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || session_fail "--version printed '$version'"

# A path with "/rc" and "/noreg" inside it is no switch: the settings are
# read, the window opens, and they are written again at the end.
for path in /home/u/rcfiles/notes.txt /tmp/x/noreg.txt; do
  write_settings "String 1=7.5"
  measure_start "$path"
  main=$(wait_window "Дорват") || session_fail "$path: no window opened"
  [ -f "$SETTINGS_FILE" ] || session_fail "$path: the settings file was deleted"
  kill -TERM "$MEASURE_PID"
  measure_wait || session_fail "$path: the program ended with $?"
  [ "$(setting "String 1")" = 7.5 ] || session_fail "$path: the stored text is '$(setting "String 1")', not 7.5"
done

# "/noreg" anywhere: nothing read, nothing written.
for args in "/noreg x" "x /noreg"; do
  write_settings "String 1=7.5"
  cp "$SETTINGS_FILE" "$SESSION_ROOT/before.json"
  # shellcheck disable=SC2086
  measure_start $args
  main=$(wait_window "Дорват") || session_fail "$args: no window opened"
  xdotool windowactivate --sync "$main" 2>/dev/null
  xdotool type --delay 20 "42"
  kill -TERM "$MEASURE_PID"
  measure_wait || session_fail "$args: the program ended with $?"
  cmp -s "$SETTINGS_FILE" "$SESSION_ROOT/before.json" || session_fail "$args wrote the settings: $(cat "$SETTINGS_FILE")"
done

# An option the program does not know is named on standard error; the
# window opens as before.
: >"$SESSION_ROOT/measure.log"
measure_start --frobnicate
main=$(wait_window "Дорват") || session_fail "an unknown option kept the window from opening"
grep -q -- "неизвестный параметр --frobnicate" "$SESSION_ROOT/measure.log" ||
  session_fail "the unknown option was not named: $(cat "$SESSION_ROOT/measure.log")"
kill -TERM "$MEASURE_PID"
measure_wait || session_fail "after an unknown option the program ended with $?"

# In an English session the help and what standard error says are English.
help=$(LANGUAGE=en DISPLAY= WAYLAND_DISPLAY= timeout 10 "$MEASURE" --help) || session_fail "English --help ended with $?"
grep -q '^Usage:' <<<"$help" || session_fail "English --help printed: $help"
if LC_ALL=C.UTF-8 grep -qP '[\x{0400}-\x{04FF}]' <<<"$help"; then
  session_fail "English --help has Russian in it: $help"
fi
: >"$SESSION_ROOT/measure.log"
LANGUAGE=en measure_start --frobnicate
main=$(wait_window "Dorvat") || session_fail "an unknown option kept the English window from opening"
grep -q -- "^measure: unknown option --frobnicate (help: measure --help)$" "$SESSION_ROOT/measure.log" ||
  session_fail "the unknown option was not named in English: $(cat "$SESSION_ROOT/measure.log")"
if grep '^measure:' "$SESSION_ROOT/measure.log" | LC_ALL=C.UTF-8 grep -qP '[\x{0400}-\x{04FF}]'; then
  session_fail "English standard error has Russian in it: $(cat "$SESSION_ROOT/measure.log")"
fi
kill -TERM "$MEASURE_PID"
measure_wait || session_fail "after an unknown option the English program ended with $?"

# "/rc" on its own still deletes them, with its message.
write_settings "String 1=7.5"
measure_start /rc
box=$(wait_window "Дорват") || session_fail "/rc showed no message"
[ -f "$SETTINGS_FILE" ] && session_fail "/rc left the settings file"
xdotool windowactivate --sync "$box" 2>/dev/null
xdotool key Return
measure_wait || session_fail "/rc ended with $?"
echo "PASS"
