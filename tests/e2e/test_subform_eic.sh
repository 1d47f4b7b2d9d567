#!/usr/bin/env bash
# Schedule EIC from Alt-F on Form 1040 line 56: it takes the taxpayer's name and number, and with
# a qualifying child and 10,000 of wages (shown on its line 4 at once) its credit reaches line 56
# and the report; wages retyped on line 7 reach its line 4 and the credit.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start_taxdesk
e2e_taxpayer Down "PAT Q" "SAMPLE" "123-45-6789"
e2e_income_page 10000

# Page 6, line 56.
e2e_keys NPage NPage NPage NPage
e2e_wait "56  Earned income credit"
e2e_keys Down Down Down M-f
e2e_wait "EARNED INCOME CREDIT"
e2e_expect_screen "Name as on 1040 PAT Q SAMPLE"
e2e_expect_screen "SSN 123-45-6789"
e2e_expect_screen "FORM: EIC"

# Page 1: the child; page 3: line 4 shows the wages of line 7 at once.
e2e_keys NPage
e2e_wait "PART II Information About Your Two Youngest Qualifying Children"
e2e_type "AMY"
e2e_keys NPage NPage
e2e_wait "PART IV FIGURE YOUR EARNED INCOME CREDIT"
e2e_expect_screen "EIC-1 of 1040 booklet)....... 4      10000"
e2e_expect_screen "EARNED INCOME........................... 7      10000"

# Esc: the credit is a payment on line 56.
e2e_keys Escape
e2e_wait "FORM: 1040"
e2e_expect_screen "56  Earned income credit.........................................?       1324"
e2e_keys F1
e2e_wait "1992 FEDERAL INCOME TAX REPORT"
e2e_screen | grep -Eq 'Earned Income Credit\.+ +1324' || e2e_fail "report: earned income credit not 1324"
e2e_keys Enter
e2e_wait_gone "1992 FEDERAL INCOME TAX REPORT"

# Wages retyped as 14,000 on line 7: Schedule EIC line 4 follows, and the credit with it.
e2e_keys NPage NPage NPage
e2e_wait "INCOME"
e2e_type "14000"
e2e_keys Enter
e2e_wait "7   Wages, salaries, tips, etc...................................?      14000"
e2e_keys NPage NPage NPage NPage
e2e_wait "56  Earned income credit"
e2e_expect_screen "56  Earned income credit.........................................?       1049"
e2e_keys Down Down Down M-f
e2e_wait "EARNED INCOME CREDIT"
e2e_keys NPage NPage NPage
e2e_wait "PART IV FIGURE YOUR EARNED INCOME CREDIT"
e2e_expect_screen "EIC-1 of 1040 booklet)....... 4      14000"
e2e_expect_screen "EARNED INCOME........................... 7      14000"
e2e_keys Escape
e2e_wait "FORM: 1040"

e2e_leave 121
e2e_pass
