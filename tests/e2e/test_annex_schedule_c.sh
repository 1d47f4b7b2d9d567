#!/usr/bin/env bash
# annex end to end in tmux: a prepared sch.tmp asks for Schedule C; a figure is typed on page C2,
# the report shows it, Esc ends the run with status 121, and schc.x and sch.tmp hold the result.
source "$(dirname "$0")/lib.sh"
e2e_setup

# sch.tmp: one return record of 4299 bytes, the named slots at their offsets.
e2e_sch_tmp 97                            # request_code: Schedule C
e2e_put_bytes sch.tmp 0 "SAMPLE.X92"      # file_name
e2e_put_bytes sch.tmp 35 "2"              # resume_page
e2e_put_bytes sch.tmp 46 "11"             # resume_field
e2e_put_bytes sch.tmp 161 "PAT Q"         # first_name
e2e_put_bytes sch.tmp 180 "SAMPLE"        # last_name
e2e_put_bytes sch.tmp 199 "123-45-6789"   # ssn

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
[ "$(dd if=schc.x bs=1 skip=291 count=10 status=none)" = "      2500" ] || e2e_fail "line 1 not stored"
[ "$(dd if=schc.x bs=1 skip=204 count=5 status=none)" = "PAT Q" ] || e2e_fail "name not prefilled"
[ "$(dd if=sch.tmp bs=1 skip=13 count=2 status=none)" = "97" ] || e2e_fail "request code changed"
[ "$(dd if=sch.tmp bs=1 skip=46 count=2 status=none)" = "11" ] || e2e_fail "resume field changed"
# Schedule C's net profit comes back into the return (line 12).
grep -aq "      2500" sch.tmp || e2e_fail "no Schedule C figure in sch.tmp"
e2e_pass
