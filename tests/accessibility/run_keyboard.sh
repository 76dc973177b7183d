#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run_keyboard.sh CHECK PROGRAM [ARGS...]: the real program under its own X
# display, window manager and D-Bus session, with its own HOME, XDG folders
# and single-copy name, driven from the keyboard and read over AT-SPI by
# atspi_keyboard.py.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../session/session.sh"
session_folders keyboard
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY SESSION_MANAGER XDG_CURRENT_DESKTOP
"$here/../session/with_display.sh" dbus-run-session -- /usr/bin/python3 "$here/atspi_keyboard.py" "$@"
