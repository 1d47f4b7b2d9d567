#!/usr/bin/env bash
# The social security worksheet opens by itself when line 21a is left with an amount, each time
# until its don't-show box is marked; the interview then goes on at the field after line 21a.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start_taxdesk
e2e_income_page 30000
e2e_keys NPage
e2e_wait "INCOME (CONTINUED)"

# Line 21a: 12,000 of benefits opens the worksheet.
e2e_keys Down Down Down
e2e_type "12000"
e2e_keys Enter
e2e_wait "We'll calculate the taxable portion of your social security benefits."
e2e_expect_screen "FORM: wrksht"

# Esc: Form 1040 again, on line 22's type field.
e2e_keys Escape
e2e_wait "FORM: 1040"
e2e_expect_screen "21a Social security benefits (we calculate taxable amount).......?      12000"
e2e_type "PRIZE"
e2e_wait "22  Other income. Type......... PRIZE"
e2e_keys F1
e2e_wait "1992 FEDERAL INCOME TAX REPORT"
e2e_screen | grep -Eq 'Taxable Amount SS\.+ +5500' || e2e_fail "report: taxable benefits not 5500"
e2e_keys Enter
e2e_wait_gone "1992 FEDERAL INCOME TAX REPORT"

# Passing line 21a again opens it again; its last box marked, Enter leaves it.
e2e_keys Up Enter
e2e_wait "We'll calculate the taxable portion of your social security benefits."
e2e_keys Down Down Down Down Down Down
e2e_type "X"
e2e_keys Enter
e2e_wait "FORM: 1040"

# Now line 21a is passed without the worksheet: the keys after it reach line 22's amount.
e2e_keys Up Enter Down
e2e_type "100"
e2e_keys Enter
e2e_wait "Amount................?        100"
e2e_expect_screen "INCOME (CONTINUED)"

e2e_leave 121
e2e_pass
