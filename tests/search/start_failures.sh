#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# measure-search started where there is no session bus: it says so in the
# session's language and ends with 1.
# $1: measure-search.
set -u
program=$1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
check() {
  local language=$1 want=$2 out rc=0
  out=$(env -u DBUS_SESSION_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus \
    XDG_RUNTIME_DIR="$runtime" LANGUAGE="$language" timeout 20 "$program" 2>&1) || rc=$?
  [ "$rc" -eq 1 ] || fail "LANGUAGE=$language: ended with $rc: $out"
  [ "$out" = "$want" ] || fail "LANGUAGE=$language: said '$out', not '$want'"
}
check en "measure-search: no session bus"
check ru "measure-search: нет сеансовой шины"
echo PASS
