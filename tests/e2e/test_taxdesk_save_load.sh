#!/usr/bin/env bash
# A return is filled in, saved under a name, the program left and started again, the return loaded
# and every figure found back.
source "$(dirname "$0")/lib.sh"
e2e_setup

restart() {
  e2e_tmux kill-session -t e2e >/dev/null 2>&1 || true
  e2e_start_taxdesk "FILE: NEW.X92"
}

# The figure on the refund line of page 6.
refund_line() { e2e_screen | grep -F "YOU HAVE A REFUND DUE YOU FOR" | tr -s ' '; }

# A user's files under the names that a save's temporary file once had: in nobody's way.
printf 'my notes' > SMITH.\$\$\$
: > EMPTY.\$\$\$

e2e_start_taxdesk "FILE: NEW.X92"
e2e_expect_screen "FORM: 1040"

# Page 0: names, number and the single filing status.
e2e_taxpayer Down "ANN" "SMITH" "123-45-6789"
for _ in 1 2 3 4 5 6 7 8 9; do e2e_keys Enter; done
e2e_type "x"; e2e_keys Enter
# Page 2: wages; page 6: tax withheld.
e2e_keys NPage NPage
e2e_wait "7   Wages"
e2e_type "30000"; e2e_keys Enter
e2e_keys NPage NPage NPage NPage
e2e_wait "54  Federal income tax withheld"
e2e_type "5000"; e2e_keys Enter
e2e_keys Down
before=$(refund_line)
echo "$before" | grep -qE '[0-9]' || e2e_fail "no refund figure: $before"

# Save as smith (written in capitals).
e2e_save "smith"
e2e_wait "FILE: SMITH.X92"
[ -f SMITH.X92 ] || e2e_fail "SMITH.X92 not written: $(e2e_files)"
[ "$(stat -c %s SMITH.X92)" = 4728 ] || e2e_fail "SMITH.X92 has $(stat -c %s SMITH.X92) bytes"

# Leave: the exit box, y, status 121, nothing temporary left.
e2e_leave 121
for f in sch.tmp prt.tmp schc.x schd.x sche.x annex.exe hardcpy.exe; do
  [ -e "$f" ] && e2e_fail "left behind: $f"
done
hidden=$(ls -A | grep '^\.' || true)
[ -z "$hidden" ] || e2e_fail "left behind: $hidden"
[ "$(cat SMITH.\$\$\$)" = "my notes" ] && [ -f EMPTY.\$\$\$ ] || e2e_fail "a user's file changed: $(e2e_files)"
[ -f annex.chd ] && [ -f hardcpy.chd ] || e2e_fail "child programs missing: $(e2e_files)"

# Start again and load it.
restart
e2e_keys M-m
e2e_wait "Load a file"
e2e_keys l
e2e_wait "SMITH.X92"
e2e_keys Enter
e2e_wait "FILE: SMITH.X92"
e2e_expect_screen "ANN"
e2e_expect_screen "SMITH"
e2e_expect_screen "123-45-6789"
e2e_keys NPage NPage
e2e_wait "30000"
e2e_keys NPage NPage NPage NPage
e2e_wait "54  Federal income tax withheld"
e2e_expect_screen "5000"
after=$(refund_line)
[ "$after" = "$before" ] || e2e_fail "refund line changed: '$before' -> '$after'"

# A file that is no return: its box, and the return on screen stays.
printf 'no return' > ZZZ.X92
e2e_keys M-m
e2e_wait "Load a file"
e2e_keys l
e2e_wait "ZZZ.X92"
e2e_type "z"; e2e_keys Enter
e2e_wait "Not a 1992 return file."
e2e_keys Space
e2e_wait_gone "Not a 1992 return file."
e2e_wait "Load a file"
e2e_keys Escape
e2e_wait_gone "Load a file"
e2e_wait "54  Federal income tax withheld"
e2e_expect_screen "5000"
e2e_expect_screen "SMITH.X92"
rm ZZZ.X92

# Saving as NEW is refused, in any case.
e2e_save "New"
e2e_wait "Can't Save File NEW.  Rename."
e2e_keys Space
e2e_wait "Save a file"
e2e_keys Escape
e2e_wait_gone "Save a file"
[ -e NEW.X92 ] && e2e_fail "NEW.X92 written"

e2e_keys Escape
e2e_wait "EXIT TO DOS<Y/N>?"
e2e_keys Escape
e2e_wait_exit
[ "$E2E_STATUS" = 121 ] || e2e_fail "exit status $E2E_STATUS"
e2e_pass
