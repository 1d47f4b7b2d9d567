#!/usr/bin/env bash
# A calculator form feed sent while the printer cannot take it is lost, and told to no later print:
# once the printer answers again, "Print return" prints its two pages and nothing more.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start_taxdesk
e2e_taxpayer Enter "PAT Q"

mkdir lpt1.prn   # the printer does not answer
e2e_keys M-c
e2e_wait "calculator option"
e2e_type "n"
e2e_keys Enter
e2e_wait "Precision:  2"
e2e_keys Enter
e2e_type "p"
e2e_keys Enter
e2e_type "5"
e2e_keys Enter Enter
e2e_wait "TOTAL        5.00"
e2e_keys Escape
e2e_wait_gone "Precision:"
rmdir lpt1.prn   # it answers again

e2e_print
e2e_wait_pages 2
e2e_expect_screen "Print return"
e2e_wait_gone "PRINT WORKING"
e2e_screen | grep -qF "Printer not responding" && e2e_fail "the print was refused: $(e2e_screen)"
[ "$(e2e_pages)" = 2 ] || e2e_fail "not the two pages of the return alone"
[ ! -e prt.tmp ] || e2e_fail "prt.tmp left behind"
e2e_pass
