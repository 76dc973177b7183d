#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tankcalc and bearing: --help and --version answer without a display and
# end; under Xvfb each window's X11 class is the program's plain name, the
# one its menu entry's StartupWMClass names (so that the desktop ties the
# window to the entry), and its title is the caption as it stands.
# TANKCALC, BEARING: the programs; DESKTOP_DIR: the desktop files' folder;
# VERSION: the project's version.
source "$(dirname "$0")/session.sh"
MEASURE=$TANKCALC
session_begin calculators

for program in tankcalc bearing; do
  exe=${program^^}
  exe=${!exe}
  for option in --help --version; do
    # No display at all: a program that opened its window would fail here.
    rc=0
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 10 "$exe" "$option" 2>&1) || rc=$?
    [ "$rc" -eq 0 ] || session_fail "$program $option ended with $rc: $out"
    case "$option" in
      --help) want="Использование: $program " ;;
      --version) want="$program $VERSION" ;;
    esac
    [ "${out:0:${#want}}" = "$want" ] || session_fail "$program $option printed: $out"
  done
  # In an English session the help is English through and through.
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY LANGUAGE=en timeout 10 "$exe" --help 2>&1) ||
    session_fail "$program --help in English ended with $?: $out"
  [[ $out == "Usage: $program "* ]] || session_fail "$program --help in English printed: $out"
  if LC_ALL=C.UTF-8 grep -qP '[\x{0400}-\x{04FF}]' <<<"$out"; then
    session_fail "$program --help in English has Russian in it: $out"
  fi
done
echo "--help and --version print and end without a display"

session_display
session_wm
for program in tankcalc bearing; do
  case "$program" in
    tankcalc) title="Расчет объема (уровня) жидкости" ;;
    bearing) title="Координаты" ;;
  esac
  exe=${program^^}
  exe=${!exe}
  wm_class=$(sed -n 's/^StartupWMClass=//p' "$DESKTOP_DIR/example.tarvel.$program.desktop")
  [ "$wm_class" = "$program" ] || session_fail "the $program menu entry's StartupWMClass is '$wm_class'"
  "$exe" >>"$SESSION_ROOT/$program.log" 2>&1 &
  pid=$!
  SESSION_PIDS+=($pid)
  # The title as a pattern for xdotool: its brackets stand for themselves.
  pattern=$(printf '%s' "$title" | sed 's/[][()\\.*+?^$|{}]/\\&/g')
  window=$(wait_window "$pattern") || session_fail "no $program window titled '$title'"
  got=$(xprop -id "$window" WM_CLASS)
  [ "$got" = "WM_CLASS(STRING) = \"$program\", \"$wm_class\"" ] ||
    session_fail "the $program window's class is not its menu entry's StartupWMClass '$wm_class': $got"
  echo "$program: '$title', $got"
  kill "$pid"
  wait "$pid" 2>/dev/null
done
echo "PASS"
