#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under weston, which offers no data control: the window hears of the
# clipboard only while focused, and its clipboard button says so, in its
# tooltip and to a screen reader (read over AT-SPI on a private bus).
source "$(dirname "$0")/compositor.sh"
wl_begin foreground
command -v weston >/dev/null || wl_fail "weston is not installed"
wl_weston
wl_dbus
# Qt joins the accessibility bus only when it is already there.
wl_run gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress \
  >/dev/null || wl_fail "the accessibility bus did not start"

# weston's headless seat has no input devices at all, and Qt 6.4's text
# input then dereferences a missing seat at the first paint: the compose
# input method keeps Qt's Wayland text input out of it.
wl_start first env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_IM_MODULE=compose "$MEASURE"
# The reader comes on its standard input: the session's user may not reach the checkout.
said=$(wl_run timeout 30 /usr/bin/python3 - "$first" "Преобразование буфера обмена" <"$(dirname "$0")/atspi_description.py") ||
  wl_fail "the clipboard button could not be read over AT-SPI"
note="Только пока окно активно: композитор Wayland не сообщает окнам в фоне об изменениях буфера обмена"
case "$said" in
  *"$note"*) ;;
  *) wl_fail "the clipboard button does not say it converts only while focused: '$said'" ;;
esac
kill -0 "$first" 2>/dev/null || wl_fail "the converter ended"
echo "PASS: the button says so"
