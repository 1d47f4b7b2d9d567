#!/usr/bin/env bash
# A FIFO under the name of a help file never blocks: Alt-H on line 7 with ln1040.hlp a FIFO that
# nobody writes shows the box of a missing help file at once, a key closes it, and the program
# goes on and ends as usual.
source "$(dirname "$0")/lib.sh"
e2e_setup
rm -f ln1040.hlp
mkfifo ln1040.hlp

e2e_start_taxdesk
e2e_income_page
e2e_keys M-h
e2e_wait "The help file ln1040.hlp is not found" 3
e2e_expect_screen "Press any key to continue."
e2e_keys Enter
e2e_wait_gone "is not found"
e2e_expect_screen "7   Wages"
e2e_leave 121
[ -p ln1040.hlp ] || e2e_fail "the FIFO was replaced"
e2e_pass
