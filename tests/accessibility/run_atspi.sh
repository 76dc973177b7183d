#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run_atspi.sh PROGRAM LABEL [atspi_names.py arguments...]: the real program
# under its own X display and D-Bus session, with its own HOME, XDG folders
# and single-copy name, read over AT-SPI by atspi_names.py.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/home" "$root/config" "$root/data"
mkdir -m 700 "$root/run"
export HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" XDG_RUNTIME_DIR="$root/run"
export MEASURE_INSTANCE_NAME="atspi-$$"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
"$here/../session/with_display.sh" dbus-run-session -- /usr/bin/python3 "$here/atspi_names.py" "$@"
