#!/usr/bin/env bash
# annex end to end in tmux: a prepared sch.tmp asks for Schedule C; a figure is typed on page C2,
# the report shows it, Esc ends the run with status 121, and schc.x and sch.tmp hold the result.
source "$(dirname "$0")/lib.sh"
e2e_setup

# sch.tmp: one return record of 4299 bytes asking for Schedule C, the named slots filled in.
e2e_sch_tmp 97
e2e_put_bytes sch.tmp "$(e2e_slot ReturnBlock file_name)" "SAMPLE.X92"
e2e_put_bytes sch.tmp "$(e2e_slot ReturnBlock resume_page)" "2"
e2e_put_bytes sch.tmp "$(e2e_slot ReturnBlock resume_field)" "11"
e2e_put_bytes sch.tmp "$(e2e_slot ReturnBlock first_name)" "PAT Q"
e2e_put_bytes sch.tmp "$(e2e_slot ReturnBlock last_name)" "SAMPLE"
e2e_put_bytes sch.tmp "$(e2e_slot ReturnBlock ssn)" "123-45-6789"

e2e_start ./annex.chd
e2e_wait "PROFIT (OR LOSS) FROM BUSINESS OR PROFESSION"
e2e_expect_screen " Name on 1040 PAT Q"
e2e_expect_screen "FORM: Sch C"
e2e_expect_screen "FILE: SAMPLE.X92"

e2e_keys NPage
e2e_wait " PART I   INCOME"
e2e_type "2500.40"
e2e_keys Enter
e2e_wait "1.       2500"
e2e_keys F1
e2e_wait "SCH C BUSINESS REPORT"
e2e_expect_screen "Gross Sales...............      2500"
e2e_keys Escape
e2e_wait_gone "SCH C BUSINESS REPORT"
e2e_keys Escape
e2e_wait_exit
[ "$E2E_STATUS" = 121 ] || e2e_fail "exit status $E2E_STATUS, want 121"

[ "$(stat -c %s schc.x)" = 830 ] || e2e_fail "schc.x is not 830 bytes"
[ "$(stat -c %s sch.tmp)" = 4299 ] || e2e_fail "sch.tmp is not 4299 bytes"
[ "$(dd if=schc.x bs=1 skip="$(e2e_slot SchPartC sc_l1)" count=10 status=none)" = "      2500" ] || e2e_fail "line 1 not stored"
[ "$(dd if=schc.x bs=1 skip="$(e2e_slot SchPartC sc_first_name)" count=5 status=none)" = "PAT Q" ] || e2e_fail "name not prefilled"
[ "$(dd if=sch.tmp bs=1 skip="$(e2e_slot ReturnBlock request_code)" count=2 status=none)" = "97" ] || e2e_fail "request code changed"
[ "$(dd if=sch.tmp bs=1 skip="$(e2e_slot ReturnBlock resume_field)" count=2 status=none)" = "11" ] || e2e_fail "resume field changed"
# Schedule C's net profit comes back into the return (line 12).
grep -aq "      2500" sch.tmp || e2e_fail "no Schedule C figure in sch.tmp"
e2e_pass
