#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under sway: a second start of the converter, given an activation token as a
# launcher gives one, brings the first copy's window forward over another
# program's and ends with 0; without a token the compositor keeps the focus
# where it was (so the check can tell). Every program's Wayland app id is its
# desktop file's name.
source "$(dirname "$0")/compositor.sh"
wl_begin raise
[ -x "${ACTIVATION_TOKEN:-}" ] || wl_fail "ACTIVATION_TOKEN names no program"
wl_sway

wl_start first "$MEASURE"
wl_wait_app example.tarvel.measure || wl_fail "the converter's window did not open (or its app id is not its desktop file's)"
wl_start calc "$TANKCALC"
wl_wait_app example.tarvel.tankcalc || wl_fail "tankcalc's window did not open (or its app id is not its desktop file's)"
kill "$calc"
wl_start other "$BEARING"
wl_wait_app example.tarvel.bearing || wl_fail "bearing's window did not open (or its app id is not its desktop file's)"
wl_wait_focus example.tarvel.bearing || wl_fail "the other program's window did not take the focus"

wl_run timeout 10 "$MEASURE" >>"$WL_ROOT/second.log" 2>&1
status=$?
[ $status -eq 0 ] || wl_fail "a second start without a token ended with $status"
sleep 1
wl_app_focused example.tarvel.bearing || wl_fail "without a token the focus moved: the check below could not tell"

token=$(wl_run "$ACTIVATION_TOKEN") || wl_fail "the compositor gave no activation token"
wl_run env XDG_ACTIVATION_TOKEN="$token" timeout 10 "$MEASURE" >>"$WL_ROOT/second.log" 2>&1
status=$?
[ $status -eq 0 ] || wl_fail "a second start with a token ended with $status"
wl_wait_focus example.tarvel.measure || wl_fail "the second start did not bring the first window forward: $(wl_windows | tr '\n' ';')"
wl_shot raised
[ "$(wl_windows | grep -c '^example.tarvel.measure ')" -eq 1 ] || wl_fail "two converter windows"
kill -0 "$first" 2>/dev/null || wl_fail "the first copy ended"
echo "PASS: raised with the token, and only with it"
