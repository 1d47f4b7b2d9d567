#!/usr/bin/env bash
# The calculator's printed tape is in lpt1.prn as soon as the step shows on the screen, while the
# program still runs; killing the program loses none of it.
source "$(dirname "$0")/lib.sh"
e2e_setup
E2E_PID=taxdesk.pid e2e_start_taxdesk
e2e_keys M-c
e2e_wait "calculator option"
e2e_type "y"
e2e_keys Enter
e2e_wait "Heading name"
e2e_type "TAPE HEAD"
e2e_keys Enter
e2e_wait "Subheading"
e2e_keys Enter
e2e_wait "Name of list"
e2e_type "LIST"
e2e_keys Enter
e2e_wait "TURN ON YOUR PRINTER"
e2e_keys Enter
e2e_wait "Precision:  2"
e2e_type "125"
e2e_keys Enter Enter
e2e_wait "TOTAL      125.00"
grep -qF "TAPE HEAD" lpt1.prn 2>/dev/null || e2e_fail "the heading is not in the spool: $(od -c lpt1.prn 2>&1 | head -5)"
grep -qF " +     125.00" lpt1.prn || e2e_fail "the step is not in the spool: $(od -c lpt1.prn | head -5)"
kill -KILL "$(cat taxdesk.pid)"
e2e_wait_exit
grep -qF " +     125.00" lpt1.prn || e2e_fail "the tape was lost with the program"
e2e_pass
