#!/usr/bin/env bash
# A small joint return typed in as a user would (two exemptions and a dependent, wages, interest
# listed on Schedule B, dividends, itemized deductions on Schedule A, tax withheld): the F1 report
# shows the 1992 figures worked out by hand, and shows them again after a save, a new start and a
# load.
#   income 45,000 + 1,450 + 300 = 46,750 (no adjustments, so also the adjusted gross income)
#   medical 4,000 - 7.5% of 46,750 = 494; taxes 2,500 + 1,800; mortgage 7,200; gifts 1,000
#   itemized 12,994 (above the joint standard deduction of 6,000); exemptions 3 x 2,300 = 6,900
#   taxable 26,856; Tax Table row 26,850-26,900, midpoint 26,875 x 15% = 4,031; owed 4,031 - 4,000
source "$(dirname "$0")/lib.sh"
e2e_setup

# A figure of the report: its label, a blank and the figure right-justified in 10.
report_has() { e2e_expect_screen "$1 $(printf '%10s' "$2")"; }

check_report() {
  e2e_keys F1
  e2e_wait "1992 FEDERAL INCOME TAX REPORT"
  report_has "Total Income.............." 46750
  report_has "Total Adjustments........." 0
  report_has "Adjusted Gross Income....." 46750
  report_has "Deductions................" 12994
  report_has "Exemption Amount.........." 6900
  report_has "Taxable Income............" 26856
  report_has "INCOME TAX................" 4031
  report_has "TOTAL TAX................." 4031
  report_has "Total Payments............" 4000
  report_has "AMOUNT OWED..............." 31
  report_has "REFUND DUE................" 0
  report_has "Allowable medical........" 494
  report_has "Taxes paid..............." 4300
  report_has "Interest paid............" 7200
  report_has "Charitable contributions." 1000
  report_has "Total Itemized Deductions" 12994
  report_has "Your Standard Deduction.." 6000
  report_has "Taxable Interest Income.." 1450
  report_has "Taxable Dividend Income.." 0   # Schedule B line 6: the 300 was typed on line 9
  e2e_keys Space
  e2e_wait_gone "PRESS ANY KEY TO EXIT"
}

e2e_start_taxdesk "FILE: NEW.X92"

# Page 0: both names and numbers, married filing jointly.
e2e_taxpayer Down "JOHN Q" "PUBLIC" "123-45-6789" "MARY" "PUBLIC" "987-65-4321"
for _ in 1 2 3 4 5 6 7; do e2e_keys Enter; done
e2e_type "x"; e2e_keys Enter
# Page 1: yourself, spouse, one child who lived with you.
e2e_keys NPage
e2e_wait "EXEMPTIONS"
e2e_type "x"; e2e_keys Enter
e2e_type "x"; e2e_keys Enter
e2e_type "SUSAN PUBLIC"; e2e_keys Enter Enter
e2e_type "111-22-3333"; e2e_keys Enter
e2e_type "DAUGHTER"; e2e_keys Enter
e2e_type "12"; e2e_keys Enter
for _ in $(seq 25); do e2e_keys Down; done
e2e_type "1"; e2e_keys Enter
# Page 2: wages; line 8a from two payers on Schedule B; dividends.
e2e_keys NPage
e2e_wait "7   Wages"
e2e_type "45000"; e2e_keys Enter M-f
e2e_wait "FORM: Sch B"
e2e_keys Down Down
e2e_type "FIRST NATIONAL BANK"; e2e_keys Enter
e2e_type "800"; e2e_keys Enter
e2e_type "CREDIT UNION"; e2e_keys Enter
e2e_type "650"; e2e_keys Enter Escape
e2e_wait "FORM: 1040"
e2e_screen | grep -qE '^8a .*\? +1450$' || e2e_fail "line 8a is not the Schedule B total"
e2e_keys Down Down
e2e_type "300"; e2e_keys Enter
# Page 4: Schedule A from the Deductions heading.
e2e_keys NPage NPage
e2e_wait "DEDUCTIONS (ALT F"
e2e_keys M-f
e2e_wait "FORM: Sch A"
e2e_type "4000"; e2e_keys Enter
e2e_wait "ALLOWABLE DEDUCTION for medical"
e2e_expect_screen "494"
e2e_keys Space
e2e_wait_gone "ALLOWABLE DEDUCTION for medical"
e2e_type "2500"; e2e_keys Enter
e2e_type "1800"; e2e_keys Enter Enter Enter
e2e_wait "9a Home mortgage interest"
e2e_type "7200"; e2e_keys Enter Enter Enter Enter Enter
e2e_type "1000"; e2e_keys Enter Escape
e2e_wait "FORM: 1040"
# Page 6: tax withheld; the amount owed is redrawn at once.
e2e_keys NPage NPage
e2e_wait "54  Federal income tax withheld"
e2e_type "4000"; e2e_keys Enter
e2e_wait "YOU OWE ADDITIONAL TAXES OF..............         31"

check_report

# Saved, left, started again and loaded: the same figures.
e2e_save "joint"
e2e_wait "FILE: JOINT.X92"
e2e_leave
e2e_tmux kill-session -t e2e >/dev/null 2>&1 || true
e2e_start_taxdesk "FILE: NEW.X92"
e2e_keys M-m
e2e_wait "Load a file"
e2e_keys l
e2e_wait "JOINT.X92"
e2e_keys Enter
e2e_wait "FILE: JOINT.X92"
check_report
e2e_pass
