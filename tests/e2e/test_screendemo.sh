#!/usr/bin/env bash
# The screen library end to end in a real terminal: windows, a bar menu, a message box closed by an
# extended key, the file picker, a window move and raise, and the exit.
source "$(dirname "$0")/lib.sh"
DEMO="${TAXDESK_TOOLS:?TAXDESK_TOOLS not set}/screendemo"

e2e_setup
: > SMITH.X92
: > jones.x92
: > notes.txt
e2e_start "$DEMO"
e2e_wait "SCREEN DEMO"
e2e_expect_screen "┌FIRST───"
e2e_expect_screen "┌SECOND──"
e2e_expect_screen "│Message box │"
e2e_expect_screen "│Quit        │"

# A box opened by the menu; Down closes it and is taken whole: its scan code ('P') must not reach
# the menu as the hot key of "Pick a file".
e2e_keys m
e2e_wait "Demo message box."
e2e_expect_screen "┌NOTE──"
e2e_keys Down
e2e_wait_gone "Demo message box."
sleep 0.3
e2e_screen | grep -qF "SMITH.X92" && e2e_fail "the box left the scan code of Down behind"
e2e_expect_screen "│ second window                │"

# Esc leaves the menu, which the demo runs again.
e2e_keys Escape
sleep 0.2
e2e_expect_screen "│Message box │"

# The file picker lists the saved returns only; Down and Enter choose the second.
e2e_keys p
e2e_wait "SMITH.X92"
e2e_expect_screen "│jones.x92   │"
e2e_screen | grep -qF "notes.txt" && e2e_fail "the picker listed a file that does not match"
e2e_keys Down Enter
e2e_wait_gone "jones.x92"

# The second window moves right, and shows what was written into it while covered.
e2e_keys s
e2e_wait "│ chosen: SMITH.X92            │"
e2e_expect_screen "                        ┌SECOND"

# Raising the first window brings its whole frame back over the second.
e2e_keys w
e2e_wait "│ first window                 │"
e2e_expect_screen "┌FIRST─────────────────────────┐"

e2e_keys q
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS"
[ "$(cat DEMO.OUT)" = "SMITH.X92" ] || e2e_fail "DEMO.OUT holds: $(cat DEMO.OUT)"
e2e_pass
