#!/usr/bin/env bash
# A child program whose parent died ends at once: taxdesk killed with kill -9 while the schedules
# program shows Schedule C leaves no annex waiting for a key, and a new taxdesk starts in the
# folder at once (the orphan no longer holds it).
source "$(dirname "$0")/lib.sh"
e2e_setup

# The processes whose parent is $1 (from /proc, field 4 of stat).
children_of() {
  local s
  for s in /proc/[0-9]*/stat; do
    awk -v p="$1" '$4 == p { print $1 }' "$s" 2>/dev/null
  done
}

# 0 while the process runs (a zombie that nobody reaped has ended).
running() { [ -r "/proc/$1/stat" ] && awk '$3 == "Z" { exit 1 }' "/proc/$1/stat" 2>/dev/null; }

E2E_PID=killed.pid e2e_start_taxdesk "FILE: NEW.X92"
e2e_keys NPage NPage
e2e_wait "7   Wages"
e2e_keys Down Down Down Down Down Down M-f
e2e_wait "PROFIT (OR LOSS) FROM BUSINESS OR PROFESSION"
parent=$(cat killed.pid)
child=$(children_of "$parent")
[ -n "$child" ] || e2e_fail "no schedules program under taxdesk $parent"
grep -q annex "/proc/$child/comm" || e2e_fail "the child $child is not annex: $(cat "/proc/$child/comm")"

kill -9 "$parent"
rm -f killed.pid
for i in $(seq 1 40); do running "$child" || break; sleep 0.05; done
running "$child" && e2e_fail "the schedules program still runs after its parent died"
e2e_wait_exit
e2e_tmux kill-session -t e2e >/dev/null 2>&1 || true

# The folder is free: a new taxdesk starts and ends as usual.
e2e_start_taxdesk "FILE: NEW.X92"
e2e_leave
[ "$E2E_STATUS" = 121 ] || e2e_fail "the taxdesk after the orphan ended with $E2E_STATUS"
e2e_pass
