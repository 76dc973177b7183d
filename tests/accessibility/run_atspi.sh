#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run_atspi.sh PROGRAM LABEL [atspi_names.py arguments...]: the real program
# under its own X display and D-Bus session, with its own HOME, XDG folders
# and single-copy name, read over AT-SPI by atspi_names.py.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../session/session.sh"
session_folders atspi
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
"$here/../session/with_display.sh" dbus-run-session -- /usr/bin/python3 "$here/atspi_names.py" "$@"
