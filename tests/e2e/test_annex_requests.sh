#!/usr/bin/env bash
# annex's requests without pages: no sch.tmp ends at once with 0 writing nothing; request 123
# recalculates Schedule D silently, its Form 4684 rows taken from the return, and writes sch.tmp
# and schd.x with status 0, or writes nothing when there is no schd.x; any other code is the exit
# status and nothing is written.
source "$(dirname "$0")/lib.sh"
e2e_setup

# 1. No sch.tmp.
e2e_start ./annex.chd
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "no sch.tmp: exit status $E2E_STATUS, want 0"
for f in sch.tmp schc.x schd.x sche.x; do [ -e "$f" ] && e2e_fail "no sch.tmp: $f written"; done
e2e_tmux kill-server

# 2. Request 123 without a stored Schedule D: status 0, nothing written.
e2e_sch_tmp 123
before=$(md5sum < sch.tmp)
e2e_start ./annex.chd
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "request 123 without schd.x: exit status $E2E_STATUS, want 0"
[ "$(md5sum < sch.tmp)" = "$before" ] || e2e_fail "request 123 without schd.x: sch.tmp rewritten"
for f in schc.x schd.x sche.x; do [ -e "$f" ] && e2e_fail "request 123 without schd.x: $f written"; done
e2e_tmux kill-server

# 3. Request 123 with a stored Schedule D: one sale of 1000 with a basis of 400, and a Form 4684
# gain of 2000 that the return no longer carries.
e2e_sch_tmp 123
head -c 2261 /dev/zero > schd.x
e2e_put_bytes schd.x "$(e2e_slot SchPartD "sd_l1a[0].price")" "      1000"
e2e_put_bytes schd.x "$(e2e_slot SchPartD "sd_l1a[0].basis")" "       400"
e2e_put_bytes schd.x "$(e2e_slot SchPartD sd_l1d_4684.kind)" "BOAT"
e2e_put_bytes schd.x "$(e2e_slot SchPartD sd_l1d_4684_gain)" "      2000"
e2e_start ./annex.chd
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "request 123: exit status $E2E_STATUS, want 0"
[ "$(stat -c %s schd.x)" = 2261 ] || e2e_fail "schd.x is not 2261 bytes"
[ "$(dd if=schd.x bs=1 skip="$(e2e_slot SchPartD "sd_l1a_gain[0]")" count=10 status=none)" = "       600" ] || e2e_fail "row gain not computed"
[ "$(dd if=schd.x bs=1 skip="$(e2e_slot SchPartD sd_l1d_4684.kind)" count=1 status=none | od -An -tx1 | tr -d ' ')" = 00 ] || e2e_fail "Form 4684 row kept"
[ "$(dd if=sch.tmp bs=1 skip="$(e2e_slot ReturnBlock sch_d_net_gain)" count=10 status=none)" = "       600" ] || e2e_fail "net gain not in sch.tmp"
[ "$(dd if=sch.tmp bs=1 skip="$(e2e_slot ReturnBlock request_code)" count=3 status=none)" = "123" ] || e2e_fail "request code changed"
e2e_tmux kill-server

# 4. An unknown request: its code is the status; sch.tmp stays as it was.
e2e_sch_tmp 55
before=$(md5sum < sch.tmp)
rm -f schd.x
e2e_start ./annex.chd
e2e_wait_exit
[ "$E2E_STATUS" = 55 ] || e2e_fail "request 55: exit status $E2E_STATUS, want 55"
[ "$(md5sum < sch.tmp)" = "$before" ] || e2e_fail "request 55: sch.tmp changed"
for f in schc.x schd.x sche.x; do [ -e "$f" ] && e2e_fail "request 55: $f written"; done
e2e_pass
