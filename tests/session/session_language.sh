#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real converter speaks the session's language: the first of the user's
# languages that it has (LANGUAGE, else the locale of messages), English when
# none; its --help too, asked without a display.
source "$(dirname "$0")/session.sh"
session_begin language
session_display
session_wm

# environment | the window's title | the first line of --help
cases=(
  "LC_ALL=en_US.UTF-8 LANGUAGE=|Dorvat|Usage:"
  "LC_ALL=ru_RU.UTF-8 LANGUAGE=|Дорват|Использование:"
  "LC_ALL=en_US.UTF-8 LANGUAGE=uk:ru|Дорват|Использование:"
  "LC_ALL=ru_RU.UTF-8 LANGUAGE=de:en|Dorvat|Usage:"
  "LC_ALL=de_DE.UTF-8 LANGUAGE=|Dorvat|Usage:"
  "LC_ALL=C.UTF-8 LANGUAGE=|Dorvat|Usage:"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r environment title usage <<<"$entry"
  # shellcheck disable=SC2086
  help=$(env $environment DISPLAY= WAYLAND_DISPLAY= timeout 10 "$MEASURE" --help | head -1)
  [ "$help" = "$usage" ] || session_fail "$environment: --help begins with '$help', not '$usage'"
  set -m
  # shellcheck disable=SC2086
  env $environment "$MEASURE" >>"$SESSION_ROOT/measure.log" 2>&1 &
  set +m
  MEASURE_PID=$!
  SESSION_PIDS+=($MEASURE_PID)
  wait_window "$title" >/dev/null || session_fail "$environment: no window titled '$title'"
  kill -TERM "$MEASURE_PID"
  measure_wait || session_fail "$environment: the program ended with $?"
done
echo "PASS: the window and --help speak the session's language"
