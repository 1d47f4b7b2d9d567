#!/usr/bin/env bash
# Keys the line editor has no use for leave the edit as it was, in a real terminal: Alt with a
# digit (Esc and the digit on the wire), F11, Ctrl with an arrow. In taxdesk a figure (Form 1040
# line 7) and a text (the first name) go on being edited where the cursor stood; in annex
# (Schedule C line 1) Alt with a digit does not end the session, and a percentage (Schedule D
# line 48) is still replaced by the figure typed after it.
source "$(dirname "$0")/lib.sh"
e2e_setup
LINE7="7   Wages, salaries, tips, etc...................................?"

e2e_start_taxdesk
e2e_taxpayer Down "PAT"
e2e_keys Up End M-1
e2e_type "Z"
e2e_keys Enter
e2e_wait "PATZ"
e2e_lacks "EXIT TO DOS" || e2e_fail "Alt-1 asked to leave"
e2e_keys NPage NPage
e2e_wait "INCOME"
e2e_type "15000"
e2e_keys Enter
e2e_wait "$LINE7      15000"
e2e_keys Up End BSpace M-5 F11 C-Up
e2e_type "9"
e2e_keys Enter
e2e_wait "$LINE7      15009"
# As the first key of the edit, Alt with a digit leaves a typed figure to replace the old one.
e2e_keys Up M-0
e2e_type "8"
e2e_keys Enter
e2e_wait "$LINE7          8"
e2e_lacks "EXIT TO DOS" || e2e_fail "Alt with a digit asked to leave"
e2e_leave 121

# annex, asked for Schedule C by a prepared sch.tmp.
e2e_start_annex 97 "PROFIT (OR LOSS) FROM BUSINESS OR PROFESSION"
e2e_keys NPage
e2e_wait " PART I   INCOME"
e2e_type "28000"
e2e_keys Enter Up End BSpace M-5
e2e_type "9"
e2e_keys Enter
e2e_wait "1.      28009"
e2e_ended && e2e_fail "annex ended at Alt-5"
e2e_keys Escape
e2e_wait_exit
[ "$E2E_STATUS" = 121 ] || e2e_fail "annex: exit status $E2E_STATUS, not 121"
[ "$(dd if=schc.x bs=1 skip="$(e2e_slot SchPartC sc_l1)" count=10 status=none)" = "     28009" ] || e2e_fail "line 1 not stored"

# The Schedule D percentage is a figure too: after Alt with a digit, a typed 5 still replaces it.
e2e_start_annex 98 "CAPITAL GAINS AND LOSSES"
e2e_keys NPage NPage NPage NPage NPage NPage NPage NPage
e2e_wait "PART VI  ELECTION NOT TO USE THE INSTALLMENT METHOD"
e2e_keys Enter Enter
e2e_type "12.5"
e2e_keys Enter
e2e_wait "valuation of note or other           12.5000"
e2e_keys Up M-0
e2e_type "5"
e2e_keys Enter
e2e_wait "valuation of note or other            5.0000"
e2e_keys Escape
e2e_wait_exit
[ "$E2E_STATUS" = 121 ] || e2e_fail "annex: exit status $E2E_STATUS, not 121"
e2e_pass
