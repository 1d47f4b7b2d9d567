#!/usr/bin/env bash
# A terminal that cannot show the screen (TERM unset, empty or dumb): one line on standard error
# that names the terminals that work, a non-zero status, the terminal's settings as they were and
# no file of the working folder changed (the leftover temporary files are still there). The print
# program has no screen and works without a TERM.
source "$(dirname "$0")/lib.sh"
e2e_setup
printf 'left over' > sch.tmp
printf 'left over' > schc.x
ls -l --time-style=full-iso > /tmp/listing.before."$$"
e2e_start_shell 'stty -g > /tmp/stty.before.'$$'
  for t in unset empty dumb; do
    case $t in
      unset) (unset TERM; ./taxdesk 2> /tmp/err.$t.'$$'; echo $? > /tmp/status.$t.'$$') ;;
      empty) TERM= ./taxdesk 2> /tmp/err.$t.'$$'; echo $? > /tmp/status.$t.'$$' ;;
      dumb) TERM=dumb ./annex.chd 2> /tmp/err.$t.'$$'; echo $? > /tmp/status.$t.'$$' ;;
    esac
  done
  stty -g > /tmp/stty.after.'$$'
  (unset TERM; ./hardcpy.chd > /dev/null 2> /tmp/err.print.'$$'); printf "DONE\n"'
e2e_wait "DONE"
trap 'rm -f /tmp/*."$$" /tmp/listing.before."$$"; e2e_cleanup' EXIT
for t in unset empty dumb; do
  [ "$(cat /tmp/status.$t.$$)" != 0 ] || e2e_fail "TERM $t: status 0"
  [ "$(wc -l < /tmp/err.$t.$$)" = 1 ] || e2e_fail "TERM $t: not one line: $(cat /tmp/err.$t.$$)"
  grep -qF "xterm, screen, tmux" /tmp/err.$t.$$ || e2e_fail "TERM $t: $(cat /tmp/err.$t.$$)"
done
cmp -s /tmp/stty.before.$$ /tmp/stty.after.$$ || e2e_fail "the terminal settings changed"
ls -l --time-style=full-iso | cmp -s - /tmp/listing.before."$$" || e2e_fail "the working folder changed: $(ls -l)"
[ "$(cat sch.tmp)" = "left over" ] || e2e_fail "sch.tmp was touched"
grep -qF "terminal" /tmp/err.print.$$ && e2e_fail "the print program wanted a terminal: $(cat /tmp/err.print.$$)"
e2e_expect_screen "DONE"
e2e_screen | grep -q "The screen needs" && e2e_fail "the refusal went to the screen, not standard error"
e2e_pass
