#!/usr/bin/env bash
# From Schedule A, Alt-F on line 18 opens Form 3903; leaving the form comes back to Schedule A on
# line 18 with the deduction filled in (whatever the form did in between), and the deduction
# reaches the report.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start_taxdesk
e2e_income_page 30000
e2e_keys NPage NPage
e2e_wait "DEDUCTIONS (ALT F to calculate itemized deductions on Sch A)"
e2e_keys M-f
e2e_wait "SCHEDULE A (FORM 1040)        ITEMIZED DEDUCTIONS"

# Page 2, line 18.
e2e_keys NPage NPage
e2e_wait "_______MOVING EXPENSES"
e2e_keys Down M-f
e2e_wait "FORM 3903                    MOVING EXPENSES"
e2e_expect_screen "FORM: 3903"

# 50 and 5 miles, 2,000 for moving the household goods.
e2e_keys Down Down
e2e_type "50"
e2e_keys Enter
e2e_type "5"
e2e_keys Enter Down
e2e_type "2000"
e2e_keys Enter
e2e_wait "4  Transportation,storage household goods & personal effects 4.       2000"

# The calculator, opened and closed in the form, brings the form back to its own field.
e2e_keys M-c
e2e_wait "Do you wish to make a printed record"
e2e_type "n"
e2e_keys Enter
e2e_wait "Precision:"
e2e_keys Escape
e2e_wait_gone "Precision:"

# Esc: Schedule A page 2 again, the cursor on line 18 all the same.
e2e_keys Escape
e2e_wait "FORM: Sch A"
e2e_expect_screen "18 Moving expenses (Press ALT F for 3903)        2000"
[ "$(e2e_tmux display-message -p -t "$E2E_TARGET" '#{cursor_y}')" = 7 ] ||
  e2e_fail "the cursor is not on line 18"

# Esc: Form 1040; the report has the moving expenses among the itemized deductions.
e2e_keys Escape
e2e_wait "FORM: 1040"
e2e_keys F1
e2e_wait "SCHEDULE A DEDUCTIONS"
e2e_screen | grep -Eq 'Moving expenses\.+ +2000' || e2e_fail "report: no moving expenses of 2000"
e2e_keys Enter
e2e_wait_gone "SCHEDULE A DEDUCTIONS"

e2e_leave 121
e2e_pass
