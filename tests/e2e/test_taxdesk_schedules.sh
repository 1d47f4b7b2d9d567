#!/usr/bin/env bash
# The three programs together: Alt-F on line 12 hands the return to the schedules program, a
# Schedule C figure comes back onto line 12 with the interview on the same field; the return is
# saved with its Schedule C, and printing from the command menu puts Form 1040 and Schedule C into
# the printer spool. At the end no temporary file is left and the child programs have their
# resting names again.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start_taxdesk
e2e_taxpayer Down "PAT Q" "SAMPLE"

e2e_income_page
e2e_keys Down Down Down Down Down Down
e2e_keys M-f
e2e_wait "PROFIT (OR LOSS) FROM BUSINESS OR PROFESSION"
e2e_expect_screen " Name on 1040 PAT Q"
e2e_expect_screen "FORM: Sch C"
[ -e annex.exe ] || e2e_fail "the schedules program does not run under its running name"
e2e_keys NPage
e2e_wait " PART I   INCOME"
e2e_type "4000"
e2e_keys Enter
e2e_wait "1.       4000"
e2e_keys Escape
e2e_wait "12  Business income (or loss). (ALT F for Sch C).................?       4000"
e2e_expect_screen "FORM: 1040"
[ -e schc.x ] || e2e_fail "no schc.x"

# Save with the schedule, then print.
e2e_save "sample"
e2e_wait_file SAMPLE.X92
e2e_wait "FILE: SAMPLE.X92"
e2e_print
# Form 1040 (two pages) and Schedule C (two pages): four page ends.
e2e_wait_pages 4
[ "$(e2e_pages)" = 4 ] || e2e_fail "want 4 pages, got $(e2e_pages)"
e2e_wait "Print return"
e2e_keys Escape
e2e_wait_gone "Print return"
grep -aq "SCHEDULE C     PROFIT (OR LOSS) FROM BUSINESS OR PROFESSION" lpt1.prn || e2e_fail "Schedule C not printed"
grep -aq "PAT Q" lpt1.prn || e2e_fail "Form 1040 not printed with the name"
[ ! -e prt.tmp ] || e2e_fail "prt.tmp left after printing"
[ "$(stat -c %s SAMPLE.X92)" = $((4728 + 830)) ] || e2e_fail "saved return is not header, block and Schedule C"

e2e_leave 121
for f in sch.tmp schc.x prt.tmp annex.exe hardcpy.exe; do
  [ ! -e "$f" ] || e2e_fail "$f left behind"
done
[ -e annex.chd ] && [ -e hardcpy.chd ] || e2e_fail "child programs missing"
e2e_pass
