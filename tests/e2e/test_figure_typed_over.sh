#!/usr/bin/env bash
# A figure typed over a figure replaces it, in taxdesk (Form 1040 line 7) and in annex (Schedule C
# line 1); an editing key first edits the figure in place.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start_taxdesk
e2e_income_page 10000
e2e_wait "7   Wages, salaries, tips, etc...................................?      10000"
e2e_keys Up
e2e_type "20000"
e2e_keys Enter
e2e_wait "7   Wages, salaries, tips, etc...................................?      20000"
e2e_screen | grep -qF "Not a valid number." && e2e_fail "the number box after 20000 over 10000"
# End, then Backspace: the last digit changes in place.
e2e_keys Up End BSpace
e2e_type "5"
e2e_keys Enter
e2e_wait "7   Wages, salaries, tips, etc...................................?      20005"
e2e_leave
[ "$E2E_STATUS" = 121 ] || e2e_fail "taxdesk: exit status $E2E_STATUS, not 121"

# annex, asked for Schedule C by a prepared sch.tmp.
e2e_start_annex 97 "PROFIT (OR LOSS) FROM BUSINESS OR PROFESSION"
e2e_keys NPage
e2e_wait " PART I   INCOME"
e2e_type "28000"
e2e_keys Enter Up
e2e_type "31000"
e2e_keys Enter
e2e_wait "1.      31000"
e2e_keys Escape
e2e_wait_exit
[ "$E2E_STATUS" = 121 ] || e2e_fail "annex: exit status $E2E_STATUS, not 121"
[ "$(dd if=schc.x bs=1 skip="$(e2e_slot SchPartC sc_l1)" count=10 status=none)" = "     31000" ] || e2e_fail "line 1 not stored"
e2e_pass
