#!/usr/bin/env bash
# The schedules program killed in its hand-back, in the terminal: the user is told, line 12 and
# the schedule stay as they were and nothing staged is left; a later run that ends hands Schedule
# C back with its figure. annexkill is annex's own code ending by SIGKILL at a chosen file change.
source "$(dirname "$0")/lib.sh"
e2e_setup

tool="${TAXDESK_TOOLS:-}/annexkill"
[ -x "$tool" ] || { echo "SKIP: no annexkill at $tool"; exit 0; }
cp "$tool" annex.chd
echo 3 > annexkill.cfg   # the part and the record written whole, killed at the record's rename

e2e_start_taxdesk "FILE: NEW.X92"
e2e_keys NPage NPage
e2e_wait "7   Wages"
e2e_keys Down Down Down Down Down Down M-f
e2e_wait "The schedules program ended without returning the return."
e2e_expect_screen "Your return is as it was before."
e2e_keys Space
e2e_wait_gone "ended without returning"
e2e_expect_screen "12  Business income"
e2e_expect_screen "FORM: 1040"
[ -e annexkill.log ] && e2e_fail "annex was not killed"
for f in schc.x 'sch.$$N' 'schc.$$N'; do [ -e "$f" ] && e2e_fail "left behind: $f"; done
hidden=$(ls -A | grep '^\.' || true)
[ -z "$hidden" ] || e2e_fail "left behind: $hidden"

# Run to its end: Schedule C line 1 is 9000, and line 12 shows it.
echo 0 > annexkill.cfg
e2e_keys M-f
e2e_wait_file annexkill.log
e2e_wait "9000"
e2e_expect_screen "FORM: 1040"
[ -f schc.x ] || e2e_fail "no schc.x after a run that ended: $(e2e_files)"
for f in 'sch.$$N' 'schc.$$N'; do [ -e "$f" ] && e2e_fail "left behind: $f"; done

e2e_leave
e2e_pass
