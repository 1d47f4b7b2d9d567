#!/usr/bin/env bash
# annex end to end in tmux on Schedule D: the name and the Form 4684 transfer come from sch.tmp; a
# sale held a year to the day gives the long-term box in Part I, the cursor then moves on to the
# sales price; the basis computes the row; the report shows the short-term total; Esc ends with
# status 121 and schd.x and sch.tmp hold the figures.
source "$(dirname "$0")/lib.sh"
e2e_setup

e2e_sch_tmp 98                            # Schedule D
e2e_put_bytes sch.tmp "$(e2e_slot ReturnBlock file_name)" "SAMPLE.X92"
e2e_put_bytes sch.tmp "$(e2e_slot ReturnBlock first_name)" "PAT Q"
e2e_put_bytes sch.tmp "$(e2e_slot ReturnBlock last_name)" "SAMPLE"
e2e_put_bytes sch.tmp "$(e2e_slot ReturnBlock ssn)" "123-45-6789"
e2e_put_bytes sch.tmp "$(e2e_slot ReturnBlock filing_single)" "X"
e2e_put_bytes sch.tmp "$(e2e_slot ReturnBlock f4684_st_text)" "BOAT"
e2e_put_bytes sch.tmp "$(e2e_slot ReturnBlock f4684_st_amount)" "      1200"

e2e_start ./annex.chd
e2e_wait "CAPITAL GAINS AND LOSSES"
e2e_expect_screen "  Name as on 1040  PAT Q SAMPLE"
e2e_expect_screen " SSN: 123-45-6789"
e2e_expect_screen "FORM: Sch D"

e2e_keys NPage
e2e_wait "PART I    SHORT-TERM CAPITAL GAINS AND LOSSES"
e2e_type "STOCK"
e2e_keys Enter
e2e_type "03/15/91"
e2e_keys Enter
e2e_type "03/16/92"
e2e_keys Enter
e2e_wait "Dates entered indicate long term holding period."
e2e_expect_screen "Enter long term gains & losses in Part II."
e2e_keys Space
e2e_wait_gone "Dates entered indicate long term holding period."
e2e_type "5000"
e2e_keys Enter
e2e_type "3000"
e2e_keys Enter

e2e_keys NPage
e2e_wait "RESERVED FOR FORM 4684 TRANSFERS:"
e2e_expect_screen " BOAT"
e2e_expect_screen "      1200"
# The basis recomputed the schedule: back on the page, the row's gain stands in column (g).
e2e_keys PPage
e2e_wait "      5000       3000 __________        2000"
e2e_expect_screen "  1c Total col(d)            1c       5000"
e2e_keys F1
e2e_wait "SCH D CAPITAL GAINS"
e2e_expect_screen "Net Short Term............      3200"
e2e_keys Escape
e2e_wait_gone "SCH D CAPITAL GAINS"
e2e_keys Escape
e2e_wait_exit
[ "$E2E_STATUS" = 121 ] || e2e_fail "exit status $E2E_STATUS, want 121"

[ "$(stat -c %s schd.x)" = 2261 ] || e2e_fail "schd.x is not 2261 bytes"
[ "$(dd if=schd.x bs=1 skip="$(e2e_slot SchPartD sd_name)" count=12 status=none)" = "PAT Q SAMPLE" ] || e2e_fail "name not prefilled"
[ "$(dd if=schd.x bs=1 skip="$(e2e_slot SchPartD "sd_l1a[0].sold")" count=8 status=none)" = "03/16/92" ] || e2e_fail "date sold not stored"
[ "$(dd if=schd.x bs=1 skip="$(e2e_slot SchPartD "sd_l1a_gain[0]")" count=10 status=none)" = "      2000" ] || e2e_fail "row gain not stored"
[ "$(dd if=schd.x bs=1 skip="$(e2e_slot SchPartD sd_l1d_4684.kind)" count=4 status=none)" = "BOAT" ] || e2e_fail "Form 4684 row not stored"
[ "$(dd if=schd.x bs=1 skip="$(e2e_slot SchPartD sd_l8)" count=10 status=none)" = "      3200" ] || e2e_fail "line 8 not stored"
[ "$(dd if=sch.tmp bs=1 skip="$(e2e_slot ReturnBlock sch_d_net_gain)" count=10 status=none)" = "      3200" ] || e2e_fail "line 13 not in sch.tmp"
[ "$(dd if=sch.tmp bs=1 skip="$(e2e_slot ReturnBlock sch_d_flag)" count=1 status=none)" = "1" ] || e2e_fail "Schedule D flag not set"
[ "$(dd if=sch.tmp bs=1 skip="$(e2e_slot ReturnBlock request_code)" count=2 status=none)" = "98" ] || e2e_fail "request code changed"
e2e_pass
