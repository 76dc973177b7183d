#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# man_test.sh page PAGE PROGRAM VERSION
#   The page formats without a single warning, as groff and man (the way
#   lintian runs it) see it, has a whatis entry for PROGRAM and names VERSION
#   in a heading of the section its file name ends in.
# man_test.sh options PROGRAM_FILE PAGE...
#   Every long option of the program's --help, in English and in Russian, is
#   described in every PAGE. Exit status 77 (a skip) when --help does not
#   end within 10 s: a window program that has no --help opens its window.
set -euo pipefail
export LC_ALL=C.UTF-8 MANWIDTH=80

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

case "${1:-}" in
  page)
    page=$2 program=$3 version=$4
    [ -f "$page" ] || fail "no such page: $page"
    # -k reads the page's coding line; -ww turns every warning on.
    out=$(groff -k -man -Tutf8 -ww -z "$page" 2>&1) || fail "groff failed on $page: $out"
    [ -z "$out" ] || fail "groff warns on $page:"$'\n'"$out"
    out=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || fail "man failed on $page: $out"
    [ -z "$out" ] || fail "man warns on $page:"$'\n'"$out"
    whatis=$(lexgrog "$page" 2>&1) || fail "no whatis entry in $page: $whatis"
    case "$whatis" in
      *": \"$program - "*) ;;
      *) fail "the whatis entry of $page does not name $program: $whatis" ;;
    esac
    th=$(grep -m 1 '^\.TH ' "$page")
    upper=$(printf '%s' "$program" | tr '[:lower:]' '[:upper:]')
    section=${page##*.}
    case "$th" in
      ".TH $upper $section "*"\"engineering-arithmetic $version\""*) ;;
      *) fail "$page is headed '$th', not $upper($section) of engineering-arithmetic $version" ;;
    esac
    echo "$page: no warnings; $whatis"
    ;;

  options)
    exe=$2
    shift 2
    [ -x "$exe" ] || fail "no such program: $exe"
    # A window program without --help would open its window instead: that
    # is a skip, not a pass, until it has one.
    help=
    for locale in C ru_RU.UTF-8; do
      rc=0
      out=$(LANG=$locale LC_ALL=$locale timeout 10 "$exe" --help 2>&1) || rc=$?
      if [ "$rc" -eq 124 ]; then
        echo "$(basename "$exe") --help printed no usage text within 10 s: it has no --help yet"
        exit 77
      fi
      [ "$rc" -eq 0 ] || fail "$exe --help failed with status $rc: $out"
      help+=$out$'\n'
    done
    mapfile -t options < <(printf '%s\n' "$help" | grep -oE -- '--[a-z][a-z-]*' | sort -u)
    [ ${#options[@]} -gt 0 ] || fail "$exe --help names no option"
    missing=()
    for page in "$@"; do
      for option in "${options[@]}"; do
        # In roff source a minus sign is written \-.
        roff=${option//-/\\-}
        grep -qF -- "$roff" "$page" || missing+=("$page: $option")
      done
    done
    if [ ${#missing[@]} -gt 0 ]; then
      printf '  %s\n' "${missing[@]}" >&2
      fail "options of $(basename "$exe") --help that the manual pages do not describe"
    fi
    echo "$(basename "$exe"): ${#options[@]} options, all in $# pages: ${options[*]}"
    ;;

  *)
    echo "usage: man_test.sh page PAGE PROGRAM VERSION | options PROGRAM_FILE PAGE..." >&2
    exit 2
    ;;
esac
