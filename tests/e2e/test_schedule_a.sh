#!/usr/bin/env bash
# Schedule A from Form 1040: Alt-F on the Deductions heading opens it, an itemized deduction typed
# there reaches the report, and leaving it comes back to Form 1040.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start_taxdesk

# Form 1040 page 4 begins with the Deductions heading, the field behind which Schedule A lies.
e2e_keys NPage NPage NPage NPage
e2e_wait "DEDUCTIONS (ALT F to calculate itemized deductions on Sch A)"
e2e_keys M-f
e2e_wait "SCHEDULE A (FORM 1040)        ITEMIZED DEDUCTIONS"
e2e_expect_screen "FORM: Sch A"
e2e_expect_screen "<F1>Report <Esc>Exit Alt+(F)orm(C)alc(H)elp"

# Line 1 is left empty; line 5, state and local income taxes.
e2e_keys Enter
e2e_type "9000"
e2e_keys Enter
e2e_wait "5  State and local income taxes ..........       9000"

# Esc leaves Schedule A: Form 1040 page 4 again.
e2e_keys Escape
e2e_wait "FORM: 1040"
e2e_expect_screen "DEDUCTIONS (ALT F to calculate itemized deductions on Sch A)"

# The report shows the taxes paid and the deduction.
e2e_keys F1
e2e_wait "SCHEDULE A DEDUCTIONS"
e2e_screen | grep -Eq 'Taxes paid\.+ +9000' || e2e_fail "report: no taxes paid of 9000"
e2e_screen | grep -Eq 'Deductions\.+ +9000' || e2e_fail "report: no deduction of 9000"
e2e_keys Enter
e2e_wait_gone "SCHEDULE A DEDUCTIONS"

# The figure stays in Schedule A when it is opened again.
e2e_keys M-f
e2e_wait "SCHEDULE A (FORM 1040)"
e2e_expect_screen "5  State and local income taxes ..........       9000"
e2e_keys Escape
e2e_wait "FORM: 1040"

# Leave the program.
e2e_leave 121
e2e_pass
