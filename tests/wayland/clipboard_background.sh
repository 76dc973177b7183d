#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under sway, which offers data control: with clipboard conversion on, a
# number another program copies while another window has the focus is
# converted, and the result is what the other program pastes: 20 мВт becomes
# 13.01029996 дБ. The window's own result is not converted again.
source "$(dirname "$0")/compositor.sh"
wl_begin clipboard
wl_sway

write_settings ConvertCB=1
wl_start first "$MEASURE" --convert 1 "мощность (раз, мВт)" "децибелл" --quantity "Уровень"
wl_wait_app example.tarvel.measure || wl_fail "the converter's window did not open"
wl_start other "$BEARING"
wl_wait_app example.tarvel.bearing || wl_fail "bearing's window did not open"
wl_wait_focus example.tarvel.bearing || wl_fail "the other program's window did not take the focus"
# The window watches the clipboard from its first paint on.
sleep 1

paste() { wl_run timeout 5 wl-paste --no-newline 2>/dev/null; }
wl_run timeout 5 wl-copy 20 || wl_fail "wl-copy failed"
for _ in $(seq 1 100); do
  [ "$(paste)" = "13.01029996" ] && break
  sleep 0.05
done
now=$(paste)
[ "$now" = "13.01029996" ] || wl_fail "20 мВт copied in the background was not converted: the clipboard holds '$now'"
wl_app_focused example.tarvel.bearing || wl_fail "the focus moved to the converter: the check proves nothing"
wl_run timeout 5 wl-paste --list-types | grep -qx application/x-dorvat-own-copy ||
  wl_fail "the result does not carry the window's own mark"
# Its own result is left alone: a second round would make it 11.14292...
sleep 1
now=$(paste)
[ "$now" = "13.01029996" ] || wl_fail "the window converted its own result again: '$now'"

# A copy that is no number leaves the clipboard as it is.
wl_run timeout 5 wl-copy "верста" || wl_fail "wl-copy failed"
sleep 1
now=$(paste)
[ "$now" = "верста" ] || wl_fail "a text that is no number became '$now'"
wl_run timeout 5 wl-copy 200 || wl_fail "wl-copy failed"
for _ in $(seq 1 100); do
  [ "$(paste)" = "23.01029996" ] && break
  sleep 0.05
done
[ "$(paste)" = "23.01029996" ] || wl_fail "the next number was not converted: '$(paste)'"
kill -0 "$first" 2>/dev/null || wl_fail "the converter ended"
wl_shot background
# Ended as a session ends it: the clipboard's connection is closed cleanly
# (a sanitizer build reports anything it left behind).
kill "$first"
wait "$first"
status=$?
[ $status -eq 0 ] || wl_fail "the converter ended with $status when told to end"
echo "PASS: converted in the background, once"
