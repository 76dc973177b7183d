#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A stored place off the screen (a monitor unplugged since, another scale)
# brings the window back wholly on the screen; a place that fits is kept.
source "$(dirname "$0")/session.sh"
session_begin on-screen
SESSION_SCREEN=1600x1000 session_display
session_wm
width=1600 height=1000

# opens X Y [SCALE]: starts the program with its stored place at X,Y (at
# QT_SCALE_FACTOR SCALE), checks that its whole frame is on the screen,
# closes it and prints the place it stored.
opens() {
  local x=$1 y=$2 scale=${3:-1} main left top w h extents fl fr ft fb
  write_settings 1001="$x" 2001="$y"
  QT_SCALE_FACTOR=$scale measure_start
  main=$(wait_window "Дорват") || session_fail "$x,$y at $scale: the window did not open"
  # The frame once the window manager has framed it: the client's place and
  # size, and the frame's extents (left, right, top, bottom).
  for _ in $(seq 1 100); do
    extents=$(xprop -id "$main" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    [ -n "$extents" ] && break
    sleep 0.05
  done
  [ -n "$extents" ] || session_fail "$x,$y at $scale: the window was not framed"
  sleep 0.5  # a move made at the first paint
  IFS=, read -r fl fr ft fb <<<"$extents"
  read -r left top w h < <(xwininfo -id "$main" |
    awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF}
         END {print x, y, w, h}')
  local x0=$((left - fl)) y0=$((top - ft)) x1=$((left + w + fr)) y1=$((top + h + fb))
  echo "stored $x,$y at scale $scale: frame $x0,$y0 to $x1,$y1" >&2
  if ((x0 < 0 || y0 < 0 || x1 > width || y1 > height)); then
    session_fail "stored $x,$y at scale $scale: the frame $x0,$y0 to $x1,$y1 is not wholly on the ${width}x$height screen"
  fi
  xdotool windowactivate --sync "$main" 2>/dev/null
  xdotool key ctrl+q
  measure_wait || session_fail "$x,$y at $scale: the program ended with $?"
  echo "$(setting 1001),$(setting 2001)"
}

# Below and left of the screen: pulled on.
opens 5000 5000 >/dev/null
opens -3000 -3000 >/dev/null
# A place that fits stays where it is, at either scale. (A failure inside
# $(...) ends only that subshell: its status is checked.)
kept=$(opens 900 700) || exit 1
[ "$kept" = "900,700" ] || session_fail "a place that fits at 100 % was moved to $kept"
kept=$(opens 100 100 2) || exit 1
[ "$kept" = "100,100" ] || session_fail "a place that fits at 200 % was moved to $kept"
# Saved at 100 % near the lower right corner, then opened at 200 %, where
# the same numbers lie beyond the screen: pulled on, and kept from then on.
pulled=$(opens 900 700 2) || exit 1
[ "$pulled" != "900,700" ] || session_fail "the place saved at 100 % was taken as it was at 200 %"
kept=$(opens "${pulled%,*}" "${pulled#*,}" 2) || exit 1
[ "$kept" = "$pulled" ] || session_fail "the place it was pulled to, $pulled, was not kept: $kept"
echo "PASS"
