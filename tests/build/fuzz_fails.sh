#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The fuzz runner that tools/fuzz and CI use fails when a target crashes,
# leaks or hangs on an input, also beside a target that passes, and passes
# when none does. Usage: fuzz_fails.sh CLANG++
set -uo pipefail
clang=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/fuzz-fails.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

mkdir -p "$work/bin"
for plant in none crash leak hang; do
  define=()
  [ "$plant" = none ] || define=("-DPLANT_${plant^^}")
  "$clang" -g -O1 -fsanitize=fuzzer,address,undefined "${define[@]}" "$here/planted_fuzzer.cpp" \
    -o "$work/bin/fuzz_$plant" || fail "could not build the $plant target"
done

# run NAME TARGET...: the runner in a subshell of its own, 2 s each, 2 s per input.
run() {
  local name=$1
  shift
  (
    source "$here/../../tools/lib.sh"
    EA_FUZZ_TIMEOUT=2 EA_JOBS=2 ea_run_fuzzers "$work/bin" "$work/out-$name" 2 "$@"
  ) >"$work/$name.log" 2>&1
}

run none fuzz_none || { cat "$work/none.log" >&2; fail "a target that never fails was reported as failing"; }
for plant in crash leak hang; do
  run "$plant" fuzz_none "fuzz_$plant" && { cat "$work/$plant.log" >&2; fail "a $plant was reported as success"; }
  grep -q "fuzz_$plant FAILED" "$work/$plant.log" || fail "the $plant was not named"
  ls "$work/out-$plant/crashes/fuzz_$plant-"* >/dev/null 2>&1 || fail "the input of the $plant was not kept"
done
grep -q LeakSanitizer "$work/out-leak/logs/fuzz_leak.log" || fail "the leak was not found as a leak"
grep -q 'libFuzzer: timeout' "$work/out-hang/logs/fuzz_hang.log" || fail "the hang was not found as a timeout"
echo PASS
