#!/usr/bin/env bash
# Keys typed into a real terminal arrive as PC keys, mouse reports as nothing; a too small terminal gets a message that says
# how to go on (and keys typed meanwhile are dropped) and a resize to 80 x 25 brings the screen.
source "$(dirname "$0")/lib.sh"
e2e_setup
cp "$TAXDESK_TOOLS/pcprobe" .
E2E_COLS=60 E2E_ROWS=20 e2e_start ./pcprobe
e2e_wait "needs at least 80 columns and 25 lines"
e2e_expect_screen "Enlarge it to 80 x 25 to go on, or press Ctrl-C to quit."
e2e_type "z"   # typed blind: dropped
sleep 0.3
e2e_tmux resize-window -t e2e -x 80 -y 25
e2e_wait "READY"
e2e_expect_screen "PARENT SCREEN"
e2e_screen | grep -qF "key:" && e2e_fail "a key typed while the terminal was too small was taken"

press() {   # tmux key, expected hex
  e2e_keys "$1"
  e2e_wait "key: $2" 5
  e2e_keys a   # a different key in between, so that a repeat shows
  e2e_wait "key: 61" 5
}
press F1 "00 3B"
press F5 "00 3F"
press F10 "00 44"
press Up "00 48"
press Down "00 50"
press Left "00 4B"
press Right "00 4D"
press Home "00 47"
press End "00 4F"
press PPage "00 49"
press NPage "00 51"
press IC "00 52"
press DC "00 53"
press M-f "00 21"
press M-x "00 2D"
press BSpace "08"
press Enter "0D"
press Escape "1B"
e2e_type "é"
e2e_wait "key: 82" 5
# Mouse reports a terminal sends on its own (X10, then SGR press and release) give no key.
e2e_keys a
e2e_wait "key: 61" 5
e2e_tmux send-keys -t "$E2E_TARGET" -H 1b 5b 4d 20 21 21
e2e_tmux send-keys -t "$E2E_TARGET" -l -- $'\e[<0;12;5M\e[<0;12;5m'
sleep 0.3
e2e_expect_screen "key: 61"
e2e_keys q
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "status $E2E_STATUS"
e2e_cleanup

# Ctrl-C on the too small screen ends the program, as the message says.
e2e_setup
cp "$TAXDESK_TOOLS/pcprobe" .
E2E_COLS=60 E2E_ROWS=20 e2e_start ./pcprobe
e2e_wait "or press Ctrl-C to quit"
e2e_keys C-c
e2e_wait_exit
[ "$E2E_STATUS" = 130 ] || e2e_fail "Ctrl-C on the too small screen: status $E2E_STATUS"
e2e_pass
