#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# with_display.sh COMMAND [ARGS...]: COMMAND on an Xvfb display of its own,
# DISPLAY set to it. Xvfb takes the first free number itself (-displayfd), so
# tests started at the same moment never try the same one, as a look at the
# lock files first (xvfb-run -a) can. The server ends with the command, on
# every way out (signals included). Exits with COMMAND's status; 77 (skip)
# where Xvfb is missing.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/session.sh"
[ $# -gt 0 ] || { echo "usage: with_display.sh COMMAND [ARGS...]" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
SESSION_ROOT=$(mktemp -d "${TMPDIR:-/tmp}/with-display.XXXXXX")
trap session_end EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
session_display
"$@" &
SESSION_PIDS+=($!)
wait $!
status=$?
unset 'SESSION_PIDS[-1]'
exit $status
