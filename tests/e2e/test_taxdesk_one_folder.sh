#!/usr/bin/env bash
# One system to a folder: while a taxdesk runs in a folder, a second one started there touches no
# file and no screen, says in one line that the folder is in use and ends with a non-zero status.
# The lock is the folder's own: a lock file deleted or replaced under the first one changes
# nothing. The lock goes with the first program however it ends: after a normal exit and after
# kill -9 a new taxdesk starts there. A child program holds it with its parent: killed while its
# child runs, the first one still keeps a second one out until the child has ended.
source "$(dirname "$0")/lib.sh"
e2e_setup
folder=$(pwd -P)

e2e_start_taxdesk "FILE: NEW.X92"
# The first system's working files, as its schedules runs and a save in progress leave them (a
# save's temporary file starts as a return does).
working=(schc.x schd.x sche.x sch.tmp prt.tmp .SMITH.X92.a1B2c3 .schc.x.Zz09Aa)
printf '429\0first' > first.ref
for f in "${working[@]}"; do cp first.ref "$f"; done

# The second one, in a terminal of its own: with the lock file as it is, deleted, and replaced.
for lock_file in kept deleted replaced; do
  case $lock_file in
    deleted) rm -f taxdesk.lock ;;
    replaced) rm -f taxdesk.lock; printf 'other' > taxdesk.lock ;;
  esac
  rm -f second.err second.status
  e2e_tmux new-window -t e2e -c "$E2E_DIR" \
    "export TERM=screen; ./taxdesk 2>second.err; echo \$? > second.tmp; mv second.tmp second.status; exec sleep 100000"
  for i in $(seq 1 100); do [ -s second.status ] && break; sleep 0.05; done
  [ -s second.status ] || e2e_fail "lock file $lock_file: the second taxdesk did not end"
  [ "$(cat second.status)" != 0 ] || e2e_fail "lock file $lock_file: the second taxdesk ended with status 0"
  [ "$(wc -l < second.err)" = 1 ] || e2e_fail "lock file $lock_file: not one line on standard error: $(cat second.err)"
  grep -qF "$folder" second.err || e2e_fail "the message does not name the folder: $(cat second.err)"
  grep -q "in use" second.err || e2e_fail "lock file $lock_file: not refused as in use: $(cat second.err)"
  [ -z "$(e2e_tmux capture-pane -p -t e2e:1 | tr -d ' \n')" ] || e2e_fail "lock file $lock_file: the second taxdesk drew on its terminal"
  [ "$(e2e_tmux display-message -p -t e2e:1 '#{alternate_on}')" = 0 ] || e2e_fail "lock file $lock_file: the second taxdesk took its terminal"
  for f in "${working[@]}"; do
    cmp -s first.ref "$f" || e2e_fail "lock file $lock_file: the second taxdesk touched $f"
  done
  e2e_tmux kill-window -t e2e:1
done
rm -f taxdesk.lock

# The first one goes on as before and cleans up at its end.
e2e_expect_screen "FILE: NEW.X92"
e2e_leave
[ "$E2E_STATUS" = 121 ] || e2e_fail "the first taxdesk ended with $E2E_STATUS"
for f in "${working[@]}"; do [ -e "$f" ] && e2e_fail "left behind: $f"; done
e2e_tmux kill-session -t e2e >/dev/null 2>&1 || true

# After a normal end a new one starts; after kill -9 as well.
E2E_PID=killed.pid e2e_start_taxdesk "FILE: NEW.X92"
kill -9 "$(cat killed.pid)"
rm -f killed.pid
e2e_wait_exit
e2e_tmux kill-session -t e2e >/dev/null 2>&1 || true

# Killed while the schedules program runs: the child still holds the folder.
child="${TAXDESK_TOOLS:-}/testchild"
[ -x "$child" ] || e2e_fail "no test child at $child"
cp annex.chd annex.real
cp "$child" annex.chd
printf 'write running 1 x\nwait_for go\nwrite done 1 x\n' > testchild.cfg
E2E_PID=killed.pid e2e_start_taxdesk "FILE: NEW.X92"
e2e_keys NPage NPage
e2e_wait "7   Wages"
e2e_keys Down Down Down Down Down Down M-f
e2e_wait_file running
kill -9 "$(cat killed.pid)"
rm -f killed.pid second.err second.status
e2e_tmux new-window -t e2e -c "$E2E_DIR" \
  "export TERM=screen; ./taxdesk 2>second.err; echo \$? > second.tmp; mv second.tmp second.status; exec sleep 100000"
for i in $(seq 1 100); do [ -s second.status ] && break; sleep 0.05; done
[ "$(cat second.status 2>/dev/null)" = 1 ] || e2e_fail "a taxdesk started while the child ran: $(cat second.err 2>/dev/null)"
grep -q "in use" second.err || e2e_fail "not refused as in use: $(cat second.err)"
[ -e sch.tmp ] || e2e_fail "the child's sch.tmp was touched"
touch go
e2e_wait_file done
sleep 0.2
e2e_tmux kill-session -t e2e >/dev/null 2>&1 || true
mv -f annex.real annex.chd
rm -f annex.exe go running done testchild.cfg

e2e_start_taxdesk "FILE: NEW.X92"
e2e_leave
[ "$E2E_STATUS" = 121 ] || e2e_fail "the taxdesk after kill -9 ended with $E2E_STATUS"
e2e_pass
