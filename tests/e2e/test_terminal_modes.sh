#!/usr/bin/env bash
# Colour and monochrome rendering (NO_COLOR, or a terminal without colours, gives mode 7: 70h as
# reverse video), and a program
# without a screen (pc_init(0), as the print program) never touches the terminal.
source "$(dirname "$0")/lib.sh"

e2e_setup
cp "$TAXDESK_TOOLS/pcprobe" .
e2e_start ./pcprobe
e2e_wait "READY"
e2e_tmux capture-pane -e -p -t "$E2E_TARGET" | grep -qF $'\e[30m\e[47mPARENT SCREEN' ||
  e2e_fail "70h is not black on light grey in colour"
e2e_keys q
e2e_wait_exit
e2e_cleanup

e2e_setup
cp "$TAXDESK_TOOLS/pcprobe" .
e2e_start env NO_COLOR=1 ./pcprobe
e2e_wait "READY"
e2e_tmux capture-pane -e -p -t "$E2E_TARGET" | grep -qF $'\e[7mPARENT SCREEN' || e2e_fail "70h is not reverse video in mode 7"
e2e_tmux capture-pane -e -p -t "$E2E_TARGET" | grep -qE $'\e\\[(3[0-7]|4[0-7]|9[0-7])m' && e2e_fail "colours in mode 7"
e2e_keys q
e2e_wait_exit
e2e_cleanup

e2e_setup
cp "$TAXDESK_TOOLS/pcprobe" .
E2E_TERM=vt100 e2e_start ./pcprobe   # a terminal without colours
e2e_wait "READY"
e2e_tmux capture-pane -e -p -t "$E2E_TARGET" | grep -qF $'\e[7mPARENT SCREEN' || e2e_fail "70h is not reverse video on vt100"
e2e_keys q
e2e_wait_exit
e2e_cleanup

e2e_setup
cp "$TAXDESK_TOOLS/pcprobe" pcprint
e2e_start_shell 'printf "MAIN SCREEN LINE\n"; stty -g > stty.before; ./pcprint; echo $? > status; stty -g > stty.after; printf "DONE\n"'
e2e_wait "DONE"
e2e_expect_screen "MAIN SCREEN LINE"
[ "$(cat status)" = 0 ] || e2e_fail "pcprint ended with $(cat status)"
cmp -s stty.before stty.after || e2e_fail "the terminal settings changed"
[ "$(printf 'PRINTED\f')" = "$(cat lpt1.prn)" ] || e2e_fail "spool holds: $(od -c lpt1.prn)"
e2e_pass
