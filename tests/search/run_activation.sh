#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run_activation.sh BUS_CONFIG GDBUS: activation_atspi.py under its own X
# display and session bus (BUS_CONFIG: this build's measure-search and the
# system's services, the accessibility bus among them), with its own HOME, XDG
# folders and single-copy name. The bus starts measure-search with this
# environment, and measure-search the converter.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/home" "$root/config" "$root/data"
mkdir -m 700 "$root/run"
export HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" XDG_RUNTIME_DIR="$root/run"
# A short idle time: the provider the bus starts ends soon after the test.
export MEASURE_INSTANCE_NAME="activation-$$" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 MEASURE_SEARCH_IDLE_MS=3000
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM
"$here/../session/with_display.sh" dbus-run-session --config-file="$1" -- /usr/bin/python3 "$here/activation_atspi.py" "$2"
