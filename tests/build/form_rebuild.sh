#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# form_rebuild.sh CMAKE NINJA CXX FORMS_CMAKE: builds the probe project, gives
# its form another window title, builds ONCE, and expects the program to show
# the new title and the build to have nothing left to do.
set -euo pipefail
cmake=$1 ninja=$2 cxx=$3 forms=$4
here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

fail() {
  echo "FAIL: $*" >&2
  cat "$root/log" >&2
  exit 1
}
form() { sed "s/TITLE/$1/" "$here/form_rebuild/probe.ui.in" >"$root/src/forms/probe.ui"; }

cp -r "$here/form_rebuild" "$root/src"
mkdir "$root/src/forms"
form first
"$cmake" -S "$root/src" -B "$root/build" -G Ninja -DCMAKE_MAKE_PROGRAM="$ninja" \
  -DCMAKE_CXX_COMPILER="$cxx" -DEA_FORMS_CMAKE="$forms" >"$root/log" 2>&1 || fail "configure"
"$ninja" -C "$root/build" >>"$root/log" 2>&1 || fail "first build"
[ "$("$root/build/probe")" = first ] || fail "the probe does not show its form's title"

form second
"$ninja" -C "$root/build" >>"$root/log" 2>&1 || fail "build after the form changed"
shown=$("$root/build/probe")
[ "$shown" = second ] || fail "one build after the form changed runs the old form (shows '$shown')"
left=$("$ninja" -C "$root/build" -n)
[[ "$left" == *"no work to do"* ]] || fail "work left after one build: $left"
echo "one build after a form change runs the new form"
