#!/usr/bin/env bash
# A Form 4684 gain in a Schedule D: deleting Form 4684 in the active forms box takes the gain off
# line 13 and the total income at once, and the Schedule D row loses its text on the screen and in
# print.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start_taxdesk
e2e_taxpayer Enter "PAT Q"

# Line 7, wages of 30000.
e2e_income_page 30000
e2e_wait "?      30000"

# Form 4684, property A long term: basis 10000, reimbursed 12000, a gain of 2000 shown at once.
e2e_keys M-m
e2e_wait "Forms menu"
e2e_keys f
e2e_wait "casualties & thefts"
e2e_keys p
e2e_wait "SECTION A. - PERSONAL USE PROPERTY"
e2e_keys Down Down Down Down
e2e_type "X"
e2e_keys NPage
e2e_wait "2  Cost or other basis"
e2e_type "10000"
e2e_keys Down Down Down Down
e2e_type "12000"
e2e_keys Enter
e2e_wait " 4  Gain from casualty or theft       2000"
e2e_keys Escape
e2e_wait "FORM: 1040"

# Schedule D from line 13 with a short-term gain of 2000 of its own: the Form 4684 row adds its
# gain to line 13 and the total income.
e2e_keys Down Down Down Down Down Down M-f
e2e_wait "CAPITAL GAINS AND LOSSES"
e2e_sch_d_short_term 3000 1000
e2e_keys Escape
e2e_wait "13  Capital gain (or loss) from Sch D ( ALT F for Sch D).........?       4000"
e2e_keys F1
e2e_wait "1992 FEDERAL INCOME TAX REPORT"
e2e_screen | grep -Eq 'Total Income\.+ +34000' || e2e_fail "report: total income not 34000"
e2e_keys Enter
e2e_wait_gone "1992 FEDERAL INCOME TAX REPORT"

# Form 4684 deleted: line 13 and the report at once, before any save.
e2e_keys M-m
e2e_wait "Active forms"
e2e_keys a
e2e_wait "The following forms are active:"
e2e_type "4684p"
e2e_keys Enter
e2e_wait_gone "The following forms are active:"
e2e_wait "13  Capital gain (or loss) from Sch D ( ALT F for Sch D).........?       2000"
e2e_keys F1
e2e_wait "1992 FEDERAL INCOME TAX REPORT"
e2e_screen | grep -Eq 'Total Income\.+ +32000' || e2e_fail "report: total income not 32000"
e2e_keys Enter
e2e_wait_gone "1992 FEDERAL INCOME TAX REPORT"

# The Schedule D row of the transfer is empty on its page.
e2e_keys M-f
e2e_wait "CAPITAL GAINS AND LOSSES"
for i in 1 2 3 4 5 6; do
  e2e_screen | grep -q "RESERVED FOR FORM 4684 TRANSFERS:" && e2e_screen | grep -q "9d Other" && break
  e2e_keys NPage
  sleep 0.3
done
e2e_wait "9d Other Transactions"
if e2e_screen | grep -q "F4684 Sec A"; then e2e_fail "the Schedule D row keeps its text"; fi
e2e_keys Escape
e2e_wait "FORM: 1040"

# And in print.
e2e_print
e2e_wait_pages 4
e2e_wait "Print return"
e2e_wait_gone "PRINT WORKING"
[ "$(e2e_pages)" -ge 4 ] || e2e_fail "want Form 1040 and Schedule D printed"
if grep -aq "F4684 Sec A" lpt1.prn; then e2e_fail "the printed Schedule D keeps the row text"; fi
e2e_pass
