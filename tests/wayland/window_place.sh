#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under sway the compositor places the windows and reports no position back:
# the main window's stored place (kept for the X11 session) is not applied,
# and closing the window leaves it in the settings as it was instead of some
# made-up corner; the search dialog keeps its stored place too, with the size
# it was closed at.
source "$(dirname "$0")/compositor.sh"
wl_begin place
wl_sway

setting() {
  python3 -c 'import json, sys; print(json.load(open(sys.argv[1])).get(sys.argv[2], ""))' "$SETTINGS_FILE" "$1"
}

write_settings 1001=300 2001=367 1002=200 2002=150 1003=900 2003=650
for n in 1 2; do
  wl_start first "$MEASURE" --search пуд
  wl_wait_app example.tarvel.measure || wl_fail "start $n: the window did not open"
  for _ in $(seq 1 200); do wl_windows | grep -q ' Поиск меры$' && break; sleep 0.05; done
  wl_windows | grep -q ' Поиск меры$' || wl_fail "start $n: the search dialog did not open"
  wl_run swaymsg '[title="^Поиск меры$"] kill' >/dev/null || wl_fail "sway could not close the search dialog"
  for _ in $(seq 1 200); do wl_windows | grep -q ' Поиск меры$' || break; sleep 0.05; done
  # The close box, as the compositor sends it.
  wl_run swaymsg '[app_id=example.tarvel.measure] kill' >/dev/null || wl_fail "sway could not close the window"
  for _ in $(seq 1 200); do kill -0 "$first" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$first" 2>/dev/null && wl_fail "start $n: the program did not end when its window was closed"
  wait "$first"
  status=$?
  [ $status -eq 0 ] || wl_fail "start $n: the program ended with $status"
  place="$(setting 1001),$(setting 2001)"
  [ "$place" = "300,367" ] || wl_fail "start $n: the stored place became $place, not left at 300,367"
  search="$(setting 1002),$(setting 2002)"
  [ "$search" = "200,150" ] || wl_fail "start $n: the search dialog's stored place became $search, not left at 200,150"
  # Its 700 x 500 fits the screen: it opens at that size and keeps it.
  [ "$(setting 1003),$(setting 2003)" = "900,650" ] ||
    wl_fail "start $n: the search dialog's size was not kept: $(setting 1003),$(setting 2003)"
done
echo "PASS: the stored places left as they were"
