#!/usr/bin/env bash
# The installed help files and the calculator on the real program: the line help of line 7 pages
# through ln1040.hlp, the help menu shows a topic, and the calculator's total is pasted into line 7.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start_taxdesk

e2e_income_page
e2e_keys M-h
e2e_wait "1040 Lines Help      <ESC> to Exit"
e2e_expect_screen "LINE 7  WAGES, SALARIES, TIPS, ETC."
e2e_keys NPage
e2e_wait "LINE 8a  TAXABLE INTEREST INCOME"
e2e_keys Escape
e2e_wait_gone "1040 Lines Help"

# The command menu opens and closes over the page.
e2e_keys M-m
e2e_wait "Quit"
e2e_keys Escape
e2e_wait_gone "Print return"

e2e_keys M-c
e2e_wait "calculator option"
e2e_type "n"
e2e_keys Enter
e2e_wait "Precision:  2"
e2e_type "1200.5"
e2e_keys Enter Enter
e2e_wait "TOTAL     1200.50"
e2e_type "2"
e2e_keys Enter
e2e_type "*"
e2e_keys Enter
e2e_wait "TOTAL     2401.00"
e2e_keys Escape
e2e_wait_gone "Precision:"
e2e_keys M-p Enter
e2e_wait "7   Wages, salaries, tips, etc...................................?       2401"
e2e_pass
