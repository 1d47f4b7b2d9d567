#!/usr/bin/env bash
# The real programs: back from the schedules program and after a print from the command menu the
# main program sends only the cells that changed (the shared screen holds what the child drew),
# never a repaint of the whole screen (over 3,000 bytes for these screens).
source "$(dirname "$0")/lib.sh"
e2e_setup

# What the terminal is sent between capture_start FILE and capture_stop goes into FILE.
capture_start() { e2e_tmux pipe-pane -t "$E2E_TARGET" -o "cat > $E2E_DIR/$1"; }
capture_stop() {
  sleep 0.3
  e2e_tmux pipe-pane -t "$E2E_TARGET"
}
expect_diff_only() {   # FILE MAX-BYTES WHAT
  grep -qF $'\e[2J' "$1" && e2e_fail "$3: the whole screen was repainted"
  [ "$(stat -c %s "$1")" -le "$2" ] || e2e_fail "$3: $(stat -c %s "$1") bytes, more than $2"
}

e2e_start_taxdesk
e2e_taxpayer Down "PAT Q"
e2e_income_page
e2e_keys Down Down Down Down Down Down
e2e_keys M-f
e2e_wait "PROFIT (OR LOSS) FROM BUSINESS OR PROFESSION"
e2e_keys NPage
e2e_wait " PART I   INCOME"
e2e_type "4000"
e2e_keys Enter
e2e_wait "1.       4000"
sleep 0.3

# Back from Schedule C: the schedules program's last box, then the page of Form 1040 where it
# differs from the schedule's page (about 1,900 bytes in all; a repaint is over 4,000).
capture_start back.bin
e2e_keys Escape
e2e_wait "12  Business income (or loss). (ALT F for Sch C).................?       4000"
capture_stop
expect_diff_only back.bin 2300 "back from the schedules program"
e2e_expect_screen "FORM: 1040"

# A print: the box before the print program runs and the cells under it after (about 900 bytes).
e2e_keys M-m
e2e_wait "Print return"
sleep 0.3
capture_start print.bin
e2e_type "p"
e2e_wait_pages 4
e2e_wait_gone "PRINT WORKING"
e2e_wait "Print return"
capture_stop
[ "$(e2e_pages)" = 4 ] || e2e_fail "want 4 pages printed"
expect_diff_only print.bin 1100 "a print from the menu"
e2e_pass
