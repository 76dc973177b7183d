#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Numbers copied in another program with clipboard conversion on (фут to
# дюйм): one longer than the field is converted whole or not at all, never
# cut; a result too large for a number is shown as ∞ with its warning but
# never copied; after a restart the result is computed again from the
# source text.
source "$(dirname "$0")/session.sh"
session_begin clipboard-numbers
session_display
session_wm
session_map_keys Cyrillic_o

clipboard_text() { xclip -o -selection clipboard 2>/dev/null; }
copy() { printf '%s' "$1" | xclip -i -selection clipboard; }
# changed_from COPIED [EARLIER]: waits up to 3 s for the clipboard to hold
# something else than the text just copied and the one before it (which a
# moment after the copy may still be served); prints it.
changed_from() {
  local now
  for _ in $(seq 1 60); do
    now=$(clipboard_text)
    [ "$now" != "$1" ] && [ "$now" != "${2-$1}" ] && { echo "$now"; return 0; }
    sleep 0.05
  done
  echo "$now"
  return 1
}
close_window() {
  local main
  main=$(wait_window "Дорват") || session_fail "the window is gone"
  xdotool windowactivate --sync "$main" 2>/dev/null
  xdotool key ctrl+q
  measure_wait || session_fail "the program ended with $?"
}

write_settings ConvertCB=1 AutoPrefix=0
measure_start --convert 1 фут дюйм --quantity Длина
wait_window "Дорват" >/dev/null || session_fail "the window did not open"
sleep 1  # the window watches the clipboard from its first paint on

# 23 digits: cut to the field's 17 they would give 1.481481468e+017, 10^6 too small.
long=12345678901234567890123
copy "$long"
if now=$(changed_from "$long" ""); then
  session_fail "the copied $long was converted to '$now'"
fi
# The same length, but its 10-digit form is the same number: converted.
copy 1234567890000000000000
now=$(changed_from 1234567890000000000000 "$long") || session_fail "1234567890000000000000 was not converted"
[ "$now" = "1.481481468e+022" ] || session_fail "1234567890000000000000 фут gave '$now', not 1.481481468e+022 дюйм"

# Too large a result: shown, never copied.
copy 1e308
if now=$(changed_from 1e308 1.481481468e+022); then session_fail "the clipboard got '$now' for 1e308 фут"; fi
# The warning item is on the menu bar: its mnemonic opens its message.
main=$(wait_window "Дорват") || session_fail "the window is gone"
xdotool windowactivate --sync "$main" 2>/dev/null
xdotool key alt+Cyrillic_o
box=$(wait_window "Ошибка!") || session_fail "1e308 фут raised no warning on the menu bar"
xdotool windowactivate --sync "$box" 2>/dev/null
xdotool key Return
close_window
[ "$(setting "String 1")" = "1e308" ] || session_fail "the upper field holds '$(setting "String 1")', not 1e308"
[ "$(setting "String 2")" = "∞" ] || session_fail "the lower field holds '$(setting "String 2")', not ∞"

# A result stored beside another source is computed again at the next start.
python3 - "$SETTINGS_FILE" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
d["String 1"], d["String 2"], d["ConvertCB"] = "2", "999", 0
json.dump(d, open(sys.argv[1], "w"), ensure_ascii=False)
PY
measure_start
close_window
[ "$(setting "String 2")" = "24." ] || session_fail "2 фут came back as '$(setting "String 2")' дюйм, not 24."
echo "PASS"
