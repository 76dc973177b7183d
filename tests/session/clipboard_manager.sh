#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A clipboard manager that takes every copy of the window and publishes it
# again as its own, without the window's private mark (as clipboard managers
# and clipboard-sharing tools do). A number copied in another program is
# converted once; the window's own result, coming back, is never converted
# again: 20 мВт stays 13.01029996 дБ on the clipboard.
source "$(dirname "$0")/session.sh"
session_begin clipboard
session_display
session_wm

MARK=application/x-dorvat-own-copy
REPUBLISHED=$SESSION_ROOT/republished
: >"$REPUBLISHED"

write_settings ConvertCB=1
measure_start --convert 1 "мощность (раз, мВт)" "децибелл" --quantity "Уровень"
wait_window "Дорват" >/dev/null || session_fail "the window did not open"

clipboard_text() { xclip -o -selection clipboard 2>/dev/null; }

manager() {
  while :; do
    if xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx "$MARK"; then
      local text
      text=$(clipboard_text)
      printf '%s\n' "$text" >>"$REPUBLISHED"
      # xclip stays in the background, serving the text, until someone copies again.
      printf '%s' "$text" | xclip -i -selection clipboard
    fi
    sleep 0.05
  done
}
manager &
SESSION_PIDS+=($!)

# The window watches the clipboard from its first paint on.
sleep 1
printf '20' | xclip -i -selection clipboard

for _ in $(seq 1 100); do
  [ -s "$REPUBLISHED" ] && break
  sleep 0.05
done
[ -s "$REPUBLISHED" ] || session_fail "the copied number was not converted (clipboard: '$(clipboard_text)')"
# Long enough for a loop to show: each round takes a fraction of a second.
sleep 3

first=$(head -1 "$REPUBLISHED")
[ "$first" = "13.01029996" ] || session_fail "20 мВт was converted to '$first', not 13.01029996 дБ"
rounds=$(wc -l <"$REPUBLISHED")
[ "$rounds" -eq 1 ] || session_fail "the window converted its own result again: $(tr '\n' ' ' <"$REPUBLISHED")"
now=$(clipboard_text)
[ "$now" = "13.01029996" ] || session_fail "the clipboard holds '$now', not 13.01029996"
kill -0 "$MEASURE_PID" 2>/dev/null || session_fail "the program ended"
echo "PASS: converted once, the manager's copy left alone"
