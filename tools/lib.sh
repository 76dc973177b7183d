# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by tools/run, tools/test, tools/bench, tools/fuzz and tools/package.
# Installs what tools/packages.txt lists and is missing, then configures and
# builds incrementally.
set -euo pipefail

EA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

ea_missing_packages() {
  local pkg missing=()
  while read -r pkg; do
    pkg=${pkg%%#*}
    pkg=${pkg//[[:space:]]/}
    [ -n "$pkg" ] || continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done <"$EA_ROOT/tools/packages.txt"
  printf '%s\n' "${missing[@]}"
}

ea_install_packages() {
  local missing
  mapfile -t missing < <(ea_missing_packages | sed '/^$/d')
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing missing packages: ${missing[*]}" >&2
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null; then
      sudo=(sudo)
    else
      echo "These Debian packages are missing and there is no sudo to install them: ${missing[*]}" >&2
      exit 1
    fi
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
}

# ea_configure BUILD_DIR [cmake options...]: configures the folder the first
# time, and again whenever it is asked for with other options than last time
# (a folder configured without tests is not taken for one with them).
ea_configure() {
  local dir=$1
  shift
  local wanted
  wanted=$(printf '%s\n' "$@")
  if [ ! -f "$dir/build.ninja" ] || [ "$(cat "$dir/ea-configure-options" 2>/dev/null)" != "$wanted" ]; then
    cmake -S "$EA_ROOT" -B "$dir" -G Ninja "$@" >&2
    printf '%s\n' "$wanted" >"$dir/ea-configure-options"
  fi
}

# ea_build BUILD_DIR [cmake options...]: configures as ea_configure does, then
# builds incrementally.
ea_build() {
  ea_configure "$@"
  cmake --build "$1" -j "${EA_JOBS:-$(nproc)}" >&2
}

# ea_run_fuzzers BIN_DIR OUT_DIR SECONDS TARGET...: runs each libFuzzer
# target for SECONDS, EA_JOBS (default: every core) at once, and fails when
# any of them crashed, leaked, ran out of memory or took longer than
# EA_FUZZ_TIMEOUT seconds (default 20) on one input. Its corpus grows in
# OUT_DIR/corpus, what it found lands in OUT_DIR/crashes, its output in
# OUT_DIR/logs; the seeds are tools/fuzzers/seeds/TARGET when there are any.
ea_run_fuzzers() {
  local bin=$1 out=$2 seconds=$3
  shift 3
  local per_input=${EA_FUZZ_TIMEOUT:-20} jobs=${EA_JOBS:-$(nproc)} t status=0 code
  local -A pids=()
  mkdir -p "$out/crashes" "$out/logs"
  for t in "$@"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
    local corpus="$out/corpus/$t" seeds="$EA_ROOT/tools/fuzzers/seeds/$t" dirs=()
    mkdir -p "$corpus"
    dirs=("$corpus")
    [ -d "$seeds" ] && dirs+=("$seeds")
    echo "== $t for ${seconds}s" >&2
    # The outer limit ends a target that hangs where libFuzzer's own timer
    # cannot (in its start-up or at exit).
    timeout -s KILL $((seconds + per_input + 60)) "$bin/$t" -max_total_time="$seconds" -timeout="$per_input" \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$out/crashes/$t-" "${dirs[@]}" \
      >"$out/logs/$t.log" 2>&1 &
    pids[$t]=$!
  done
  for t in "$@"; do
    code=0
    wait "${pids[$t]}" || code=$?
    if [ "$code" -eq 0 ]; then
      echo "-- $t: $(grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "$out/logs/$t.log" | tr -s ' \n' ' ')" >&2
    else
      status=1
      echo "-- $t FAILED (exit $code); its output ends:" >&2
      grep -E 'ERROR|SUMMARY|Test unit written|==[0-9]+==' "$out/logs/$t.log" | head -n 20 >&2 ||
        tail -n 20 "$out/logs/$t.log" >&2
    fi
  done
  return $status
}
