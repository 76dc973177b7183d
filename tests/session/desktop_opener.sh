#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual, the home page and a mail go to the programs the desktop has
# for them, started as their desktop files say: stand-in handlers whose Exec
# lines begin with env and carry options of their own (as flatpak, snap and
# mail clients' lines do) record what they were given. Without an opener at
# all, the window says which address did not open.
source "$(dirname "$0")/session.sh"
session_begin opener
command -v xdg-open >/dev/null || session_fail "xdg-open is not installed"
session_display
session_wm

# The stand-ins: a browser started through env, and a mail client that needs
# --compose before the address. Each call adds a line: the variable env set,
# then the arguments, separated by tabs.
RECORDS=$SESSION_ROOT/records
mkdir -p "$RECORDS" "$XDG_DATA_HOME/applications"
RECORDER=$SESSION_ROOT/record-handler
cat >"$RECORDER" <<'SCRIPT'
#!/bin/sh
out=$1
shift
line="VAR=${EA_HANDLER_VAR:-}"
for a in "$@"; do line="$line	$a"; done
echo "$line" >>"$out"
SCRIPT
chmod +x "$RECORDER"
cat >"$XDG_DATA_HOME/applications/ea-browser.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Stand-in browser
Exec=env EA_HANDLER_VAR=x $RECORDER $RECORDS/browser --new-window %u
MimeType=text/html;x-scheme-handler/http;x-scheme-handler/https;
DESKTOP
cat >"$XDG_DATA_HOME/applications/ea-mail.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Stand-in mail client
Exec=$RECORDER $RECORDS/mail --compose %u
MimeType=x-scheme-handler/mailto;
DESKTOP
cat >"$XDG_CONFIG_HOME/mimeapps.list" <<LIST
[Default Applications]
text/html=ea-browser.desktop
x-scheme-handler/http=ea-browser.desktop
x-scheme-handler/https=ea-browser.desktop
x-scheme-handler/mailto=ea-mail.desktop
LIST

HOME_PAGE=${MEASURE_HOME_PAGE:-https://tarvel.example/dorvat/}
MAIL_ADDRESS=${MEASURE_MAIL_ADDRESS:-dorvat@tarvel.example}
# The manual in a folder whose name needs encoding in an address.
MANUAL="$SESSION_ROOT/Руководство пользователя/manual512.htm"
mkdir -p "$(dirname "$MANUAL")"
echo '<html><head><title>Руководство</title></head><body></body></html>' >"$MANUAL"
write_settings "manualpath=$MANUAL"

# Waits up to 10 s for FILE to hold N lines.
wait_lines() {
  for _ in $(seq 1 200); do
    [ -f "$1" ] && [ "$(wc -l <"$1")" -ge "$2" ] && return 0
    sleep 0.05
  done
  return 1
}

# The display's keyboard gets a key for "с" of its own.
session_map_keys Cyrillic_es

# Opens the "Справка" menu by its mnemonic (its first item highlighted) and
# moves to an item with the given keys: "О программе...", "Руководство
# пользователя", "Домашняя страница", "Письмо автору".
help_item() {
  xdotool key --clearmodifiers alt+Cyrillic_es
  sleep 0.5
  xdotool key --delay 150 "$@" Return
}

measure_start
main=$(wait_window "Дорват") || session_fail "the window did not open"
xdotool windowactivate --sync "$main" >/dev/null 2>&1
sleep 0.5

xdotool key F1
wait_lines "$RECORDS/browser" 1 || session_fail "the manual did not reach the browser's handler"
help_item Down Down
wait_lines "$RECORDS/browser" 2 || session_fail "the home page did not reach the browser's handler"
help_item Up
wait_lines "$RECORDS/mail" 1 || session_fail "the mail did not reach the mail client's handler"
sleep 0.5

tab=$'\t'
manual_line=$(sed -n 1p "$RECORDS/browser")
# The opener may hand over the address or the path it names.
manual_url="file://$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1]))' "$MANUAL")"
case "$manual_line" in
  "VAR=x${tab}--new-window${tab}$MANUAL" | "VAR=x${tab}--new-window${tab}$manual_url") ;;
  *) session_fail "the manual's handler got: $manual_line" ;;
esac
home_line=$(sed -n 2p "$RECORDS/browser")
[ "$home_line" = "VAR=x${tab}--new-window${tab}$HOME_PAGE" ] || session_fail "the browser got: $home_line"
mail_line=$(cat "$RECORDS/mail")
[ "$mail_line" = "VAR=${tab}--compose${tab}mailto:$MAIL_ADDRESS" ] || session_fail "the mail client got: $mail_line"
[ "$(wc -l <"$RECORDS/browser")" -eq 2 ] || session_fail "the browser was started more often: $(cat "$RECORDS/browser")"

# No opener at all (nothing on PATH): the window says what did not open.
xdotool key ctrl+q
measure_wait || session_fail "the program did not end"
PATH=/nonexistent measure_start
main=$(wait_window "Дорват") || session_fail "the window did not open again"
xdotool windowactivate --sync "$main" >/dev/null 2>&1
sleep 0.5
xdotool key F1
box=""
for _ in $(seq 1 100); do
  for w in $(windows_named "Дорват"); do [ "$w" = "$main" ] || box=$w; done
  [ -n "$box" ] && break
  sleep 0.05
done
[ -n "$box" ] || session_fail "nothing was said when the manual could not be opened"
[ "$(wc -l <"$RECORDS/browser")" -eq 2 ] || session_fail "a handler ran without an opener"
if [ -n "${SESSION_SHOTS:-}" ]; then import -window root "$SESSION_SHOTS/open-failed.png"; fi
echo "PASS: the handlers got their own command lines; a failure was said"
