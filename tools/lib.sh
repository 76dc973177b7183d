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
