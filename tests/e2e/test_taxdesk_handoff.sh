#!/usr/bin/env bash
# The hand-off with the test child standing in for annex and hardcpy: what goes over, what comes
# back, the print request, a child that cannot start, a damaged return refused, the clean-up.
source "$(dirname "$0")/lib.sh"
e2e_setup

child="${TAXDESK_TOOLS:-}/testchild"
[ -x "$child" ] || { echo "SKIP: no test child at $child"; exit 0; }
cp "$child" annex.chd
cp "$child" hardcpy.chd
# Both runs log; the schedules run hands back Schedule C; the print run keeps prt.tmp.
printf 'log\nset sch_c_flag 1\nset sch_c_net_profit 1500\nset f1040_l12 1500\nhand_back\nkeep_prt handed.bin\ndel_prt\n' > testchild.cfg
# Left by an interrupted run: gone before the first page.
echo stale > sch.tmp
echo stale > schd.x
head -c 5000 /dev/urandom > BAD.X92

e2e_start_taxdesk "FILE: NEW.X92"
[ -e sch.tmp ] || [ -e schd.x ] && e2e_fail "temporary files not removed at start"

# First name, then page 2, line 12 (Schedule C) by Alt-F.
e2e_taxpayer Down "ANN"
e2e_keys NPage NPage
e2e_wait "7   Wages"
e2e_keys Down Down Down Down Down Down
e2e_keys M-f
e2e_wait_file testchild.log
e2e_wait "1500"
e2e_expect_screen "12  Business income"
e2e_expect_screen "FORM: 1040"
grep -q "run annex.exe args=0 sch=4299 req=97 page=2 field=11 file=NEW.X92" testchild.log \
  || e2e_fail "schedules run: $(cat testchild.log)"
[ -e annex.exe ] && [ ! -e annex.chd ] || e2e_fail "annex not renamed: $(e2e_files)"

# Back on the field: Up goes to line 11.
e2e_keys Up
e2e_type "77"; e2e_keys Enter
e2e_wait "77"

# Print: hardcpy gets a whole prt.tmp and deletes it.
e2e_print
e2e_wait_file handed.bin
e2e_wait "Print return"
[ "$(stat -c %s handed.bin)" = 4728 ] || e2e_fail "prt.tmp handed with $(stat -c %s handed.bin) bytes"
grep -q "run hardcpy.exe args=0" testchild.log || e2e_fail "print run: $(cat testchild.log)"
[ -e prt.tmp ] && e2e_fail "prt.tmp left"
e2e_keys Escape
e2e_wait_gone "Print return"

# A damaged return is refused and changes nothing.
e2e_keys M-m
e2e_wait "Load a file"
e2e_keys l
e2e_wait "BAD.X92"
e2e_keys Enter
e2e_wait "Not a 1992 return file."
e2e_keys Space
e2e_wait "Load a file"
e2e_keys Escape
e2e_wait_gone "Load a file"
e2e_expect_screen "FILE: NEW.X92"
e2e_expect_screen "77"

# A child that cannot start: its error code in a box, then back on the page. (Enter after line 11
# left the cursor on line 12.)
mv annex.exe annex.gone
e2e_keys M-f
e2e_wait "Error Code: 2"
e2e_keys Space
e2e_wait_gone "Error Code"
e2e_expect_screen "FORM: 1040"
e2e_expect_screen "13  Capital gain"
mv annex.gone annex.exe

e2e_leave 121
for f in sch.tmp prt.tmp schc.x schd.x sche.x annex.exe hardcpy.exe; do
  [ -e "$f" ] && e2e_fail "left behind: $f"
done
[ -f annex.chd ] && [ -f hardcpy.chd ] || e2e_fail "child programs not at rest: $(e2e_files)"
e2e_pass
