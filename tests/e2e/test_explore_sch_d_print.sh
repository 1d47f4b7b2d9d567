#!/usr/bin/env bash
# A Schedule D with a short-term loss only, then a change of wages: printing recalculates Schedule D
# first, so its line 30 shows the printed Form 1040 line 35 and no loss carryover is left when the
# income absorbs the loss.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start_taxdesk
e2e_taxpayer Enter "PAT Q"

# Line 13 on page 2, with no income yet: Schedule D with one short-term loss of 2000.
e2e_income_page
e2e_keys Down Down Down Down Down Down Down
e2e_keys M-f
e2e_wait "CAPITAL GAINS AND LOSSES"
e2e_sch_d_short_term 1000 3000
e2e_wait "3000       2000"
e2e_keys Escape
e2e_wait "13  Capital gain (or loss) from Sch D ( ALT F for Sch D).........?      -2000"

# Wages of 20000 on line 7, then print.
e2e_keys Up Up Up Up Up Up Up
e2e_type "20000"
e2e_keys Enter
e2e_wait "?      20000"
e2e_print
e2e_wait_pages 4
e2e_wait "Print return"
e2e_wait_gone "PRINT WORKING"
[ "$(e2e_pages)" = 4 ] || e2e_fail "want Form 1040 and Schedule D, 4 pages"

amount() {   # amount 'LINE START': the underlined amount of the printed line
  grep -a -- "$1" lpt1.prn | head -1 | sed 's/.*\x1b-1 *\([-0-9]*\)\x1b-0$/\1/'
}
l35=$(amount "^35  Subtract line 34 from line 32")
d30=$(amount "^  30  Enter amount from Form 1040 line 35")
d38=$(amount "^  38  ST loss carryover to 1993")
[ "$l35" = 14400 ] || e2e_fail "Form 1040 line 35 is '$l35'"
[ "$d30" = "$l35" ] || e2e_fail "Schedule D line 30 is '$d30', Form 1040 line 35 '$l35'"
[ "$d38" = 0 ] || e2e_fail "Schedule D carries '$d38' over to 1993"
e2e_pass
