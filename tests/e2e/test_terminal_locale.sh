#!/usr/bin/env bash
# A locale whose character set is not UTF-8 (LANG=C, LC_ALL=C): the frames are drawn in the
# terminal's own line-drawing set and nothing is sent as UTF-8; a UTF-8 locale gets UTF-8. A
# terminal whose switches carry padding marks (vt220) gets the switches alone.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start env LANG=C LC_ALL=C ./taxdesk
e2e_wait "For year Jan1-Dec31, 1992"
e2e_keys M-m
e2e_wait "Quit"
# tmux keeps cells drawn in the line-drawing set as such: capture -e gives them back between SO
# and SI (TERM=screen switches the set with them).
e2e_tmux capture-pane -e -p -t "$E2E_TARGET" | grep -qF $'\x0elqqqqqqqqqqqqk\x0f' ||
  e2e_fail "the menu frame is not drawn in the line-drawing set"
e2e_screen | LC_ALL=C grep -q $'[\x80-\xff]' && e2e_fail "bytes outside ASCII reached the terminal"
e2e_keys Escape
e2e_wait_gone "Quit"
e2e_cleanup

# vt220 switches the set with ESC ( 0 and ESC ( B, each with a padding mark in its entry.
e2e_setup
E2E_TERM=vt220 e2e_start env LANG=C LC_ALL=C ./taxdesk
e2e_wait "For year Jan1-Dec31, 1992"
e2e_keys M-m
e2e_wait "Quit"
e2e_screen | grep -qF '$<' && e2e_fail "a padding mark reached the screen"
e2e_tmux capture-pane -e -p -t "$E2E_TARGET" | grep -qF $'\x0elqqqqqqqqqqqqk\x0f' ||
  e2e_fail "the menu frame is not drawn in the line-drawing set"
e2e_expect_screen "Load a file"
e2e_keys Escape
e2e_wait_gone "Quit"
e2e_cleanup

e2e_setup
e2e_start env LC_ALL=C.UTF-8 ./taxdesk
e2e_wait "For year Jan1-Dec31, 1992"
e2e_keys M-m
e2e_wait "Quit"
e2e_expect_screen "┌────────────┐"
e2e_pass
