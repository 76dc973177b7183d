#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two copies on two displays share one settings file: each keeps the choices
# the other made. One converts versts to metres, the other poods to
# kilograms; whichever ends last, both quantities' choices are stored.
source "$(dirname "$0")/session.sh"
session_begin shared
session_display A
session_display B
DISPLAY=$A session_wm
DISPLAY=$B session_wm

# What a run that chose nothing leaves.
DISPLAY=$A measure_start
DISPLAY=$A wait_window "Дорват" >/dev/null || session_fail "no window opened"
kill -TERM "$MEASURE_PID"
measure_wait || session_fail "the first run ended with $?"
stored() { echo "$(setting "$1 sel1") $(setting "$1 sel2")"; }
length_before=$(stored "Длина")
weight_before=$(stored "Вес")

for order in "A B" "B A"; do
  DISPLAY=$A measure_start --convert 1 верста м
  on_a=$MEASURE_PID
  DISPLAY=$A wait_window "Дорват" >/dev/null || session_fail "no window on the first display"
  DISPLAY=$B measure_start --convert 1 пуд кг
  on_b=$MEASURE_PID
  DISPLAY=$B wait_window "Дорват" >/dev/null || session_fail "no window on the second display"
  for which in $order; do
    pid=on_${which,,}
    kill -TERM "${!pid}"
    measure_wait "${!pid}" || session_fail "the copy on display $which ended with $?"
  done
  length=$(stored "Длина")
  weight=$(stored "Вес")
  echo "ended $order: Длина $length_before -> $length, Вес $weight_before -> $weight"
  [ "$length" != "$length_before" ] || session_fail "ended $order: the verst-to-metre choice was lost ($length)"
  [ "$weight" != "$weight_before" ] || session_fail "ended $order: the pood-to-kilogram choice was lost ($weight)"
  # The next round starts from the defaults again.
  write_settings "Длина sel1=${length_before% *}" "Длина sel2=${length_before#* }" \
    "Вес sel1=${weight_before% *}" "Вес sel2=${weight_before#* }"
done
echo "PASS"
