#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run_activation.sh BUS_CONFIG GDBUS: activation_atspi.py under its own X
# display and session bus (BUS_CONFIG: this build's measure-search and the
# system's services, the accessibility bus among them), with its own HOME, XDG
# folders and single-copy name. The bus starts measure-search with this
# environment, and measure-search the converter.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../session/session.sh"
session_folders activation
# A short idle time: the provider the bus starts ends soon after the test.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 MEASURE_SEARCH_IDLE_MS=3000
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM
"$here/../session/with_display.sh" dbus-run-session --config-file="$1" -- /usr/bin/python3 "$here/activation_atspi.py" "$2"
