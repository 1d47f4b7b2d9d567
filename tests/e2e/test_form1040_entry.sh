#!/usr/bin/env bash
# Amounts typed into Form 1040 pages: rounded to whole dollars and right-justified, refused with
# the number box when they are no number, and still there when the user pages back.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start_taxdesk
e2e_expect_screen "FILE: NEW.X92      FORM: 1040"

# Page 2: wages, and taxable interest.
e2e_income_page 1234.56
e2e_wait "7   Wages, salaries, tips, etc...................................?       1235"
e2e_type "250"
e2e_keys Enter
e2e_wait "(if over \$400, ALT F for Sch B)......?        250"

# Not a number: the box, and the cursor comes back to the field with the text as typed.
e2e_type "1,2"
e2e_keys Enter
e2e_wait "Not a valid number."
e2e_keys Enter
e2e_wait_gone "Not a valid number."
e2e_keys DC DC DC
e2e_type "75"
e2e_keys Enter
e2e_wait "Tax-exempt interest income.......................?         75"

# Page 3: a loss on line 19, rounded away from zero.
e2e_keys NPage
e2e_wait "INCOME (CONTINUED)"
e2e_keys Enter
e2e_type "-12.6"
e2e_keys Enter
e2e_wait "19  Farm income  (or loss) (from Sch F)..........................?        -13"

# Back on page 2 (entered at its last field) the figures are as they were left.
e2e_keys PPage
e2e_wait "17b Taxable amount....?"
e2e_expect_screen "7   Wages, salaries, tips, etc...................................?       1235"
e2e_expect_screen "Tax-exempt interest income.......................?         75"

# The report adds them up.
e2e_keys F1
e2e_wait "1992 FEDERAL INCOME TAX REPORT"
e2e_screen | grep -Eq 'Total Income\.+ +1472' || e2e_fail "report: total income is not 1472"
e2e_keys Enter
e2e_wait_gone "1992 FEDERAL INCOME TAX REPORT"

e2e_leave 121
e2e_pass
