#!/usr/bin/env bash
# Form 2441 from Alt-F on Form 1040 line 41: it takes the taxpayer's name and number, its credit
# reaches line 41 when it is left, and the interview comes back to line 41.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start_taxdesk
e2e_taxpayer Down "PAT Q" "SAMPLE" "123-45-6789"

# Wages on line 7, then page 5, line 41.
e2e_income_page 20000
e2e_keys NPage NPage NPage
e2e_wait "41  Child and dependent care credit"
e2e_keys Down Down M-f
e2e_wait "CHILD AND DEPENDENT CARE EXPENSES"
e2e_expect_screen "Name as on 1040 PAT Q SAMPLE"
e2e_expect_screen "SSN 123-45-6789"
e2e_expect_screen "FORM: 2441"

# Part II: one person, 2,000 of expenses, 20,000 earned.
e2e_keys NPage NPage
e2e_wait "PART II CREDIT FOR CHILD AND DEPENDENT CARE EXPENSES"
e2e_type "1"
e2e_keys Enter
e2e_type "2000"
e2e_keys Enter Down Down Down Down
e2e_type "20000"
e2e_keys Enter
e2e_wait "9  Enter your earned income.................................  9.      20000"

# Esc: the return is recomputed; 25% of 2,000 stands on line 41, where the cursor is again.
e2e_keys Escape
e2e_wait "FORM: 1040"
e2e_expect_screen "41  Child and dependent care credit..............................?        500"
[ "$(e2e_tmux display-message -p -t "$E2E_TARGET" '#{cursor_y}')" = 7 ] ||
  e2e_fail "the cursor is not on line 41"

# Opened again, the form shows its credit on line 16.
e2e_keys M-f
e2e_wait "CHILD AND DEPENDENT CARE EXPENSES"
e2e_keys NPage NPage
e2e_wait "16 Add lines 14 and 15.See instructions for amount to claim  16.        500"
e2e_keys Escape
e2e_wait "FORM: 1040"

e2e_leave 121
e2e_pass
