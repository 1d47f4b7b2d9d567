#!/usr/bin/env bash
# A figure refused with the number box keeps the cursor, whichever key left the field: in taxdesk
# (Form 1040 line 9, left with F1 and with Alt-M) and in annex (Schedule C line 6, after the
# computed line 5, left with F1), the page comes back to the field and the next figure typed
# replaces the refused text there.
source "$(dirname "$0")/lib.sh"
e2e_setup

cursor_row() { e2e_tmux display-message -p -t "$E2E_TARGET" '#{cursor_y}'; }
LINE9="9   Dividend income (if over \$400, ALT F for Sch B)..............?"

e2e_start_taxdesk
e2e_keys NPage NPage
e2e_wait "INCOME"
e2e_keys Down Down Down  # line 7 -> 8a -> 8b -> 9
e2e_type "abc"
e2e_keys F1
e2e_wait "Not a valid number."
e2e_keys Space
e2e_wait "1992 FEDERAL INCOME TAX REPORT"
e2e_keys Enter
e2e_wait_gone "1992 FEDERAL INCOME TAX REPORT"
e2e_expect_screen "$LINE9 abc"
[ "$(cursor_row)" = 7 ] || e2e_fail "after the report the cursor is on row $(($(cursor_row) + 1)), not line 9"
e2e_keys M-m
e2e_wait "Not a valid number."
e2e_keys Space
e2e_wait "Print return"
e2e_keys Escape
e2e_wait_gone "Print return"
[ "$(cursor_row)" = 7 ] || e2e_fail "after the menu the cursor is on row $(($(cursor_row) + 1)), not line 9"
e2e_type "500"
e2e_keys Enter
e2e_wait "$LINE9        500"
e2e_expect_screen " b  Tax-exempt interest income.......................? __________"
e2e_leave 121

# annex, asked for Schedule C by a prepared sch.tmp.
e2e_start_annex 97 "PROFIT (OR LOSS) FROM BUSINESS OR PROFESSION"
e2e_keys NPage
e2e_wait " PART I   INCOME"
e2e_keys Down Down Down Down Down Down  # line 1 -> statutory box -> 2 -> 3 -> 4 -> 5 -> 6
e2e_type "1,234"
e2e_keys F1
e2e_wait "Not a valid number."
e2e_keys Space
e2e_wait "SCH C BUSINESS REPORT"
e2e_keys Escape
e2e_wait_gone "SCH C BUSINESS REPORT"
e2e_type "700"
e2e_keys Enter
e2e_wait "6  Other income (See instructions)........................... 6.        700"
e2e_keys Escape
e2e_wait_exit
[ "$E2E_STATUS" = 121 ] || e2e_fail "annex: exit status $E2E_STATUS, not 121"
e2e_pass
