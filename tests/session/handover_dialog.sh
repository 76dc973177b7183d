#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A search handed to the running copy runs once, however long its dialog
# stays open: the hand-over is done with before the dialog's own loop runs.
source "$(dirname "$0")/session.sh"
session_begin handover
session_display
session_wm
write_settings

measure_start
wait_window "Дорват" >/dev/null || session_fail "no window opened"
timeout 10 "$MEASURE" --search пуд >>"$SESSION_ROOT/measure.log" 2>&1
status=$?
[ $status -eq 0 ] || session_fail "the hand-over ended with $status"
title="Поиск меры"
wait_window "$title" >/dev/null || session_fail "the running copy opened no search"
# Held open for 10 s, twice as long as a peer is given to finish its message.
sleep 10
searches=$(windows_named "$title" | wc -l)
echo "one search handed over, its dialog open 10 s: $searches search window(s)"
[ "$searches" -eq 1 ] || session_fail "the search ran $searches times"
kill -0 "$MEASURE_PID" 2>/dev/null || session_fail "the running copy ended"
echo "PASS"
